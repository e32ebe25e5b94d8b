/*
 * Builds the node trees of the visitors and fills the pointers that their other methods use, so
 * each Build must run before its visitor is played. Movement sits on a visitor's root and carries
 * everything beneath it, while frame animations sit on the pictures.
 */
#include "floor/visitors/Animal.h"
#include "floor/visitors/BlueCat.h"
#include "floor/visitors/PinkCat.h"
#include "floor/visitors/PinkCatImg.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void Animal::Build(Node& root) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_canvasGroupAni = &root.Add<QNCanvasGroupAnimation>();
    m_img = &ui::Picture(root, "Body", "Animals_Cow/Cow_Blink_01");
    m_ani = &m_img->GetNode().Add<QNSpriteAnimation>();
    m_btn = &ui::TapArea(root, "BtnAnimal", {}, {140, 110});

    m_gold = &root.AddChild("BtnGold", {45, 90});
    m_btnGold = &m_gold->Add<Button>();
    Image& box = ui::Picture(*m_gold, "Box", "Common/GuestBubble", {}, {66, 76});
    // The button's own node has no picture, so the box takes the taps for it.
    box.SetTakesTaps(true);
    Image& coin = ui::Icon(*m_gold, "Coin", "Icon/IconGold", {0, 6}, 44);
    // The fade is given both pictures, so that box and coin fade together.
    m_goldFadeAni = &m_gold->Add<QNFadeAnimation>(box, coin);
    m_goldScaleAni = &m_gold->Add<QNScaleBounceAnimation>();
}

void BlueCat::Build(Node& root) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_imgAni = &ui::LoopingFlipbook(root, "Body", "MyCharacter_Blue/MyCharacter_Blue_Walk_Left", {}, 1, 0.1F);
    m_btnImg = &ui::TapArea(root, "BtnBody", {}, {110, 120});

    m_alertBox = &root.AddChild("AlertBox", {0, 98});
    m_btnAlertBox = &m_alertBox->Add<Button>();
    // Sits on the box's node rather than the root, so the offer can fade while the cat stays
    // visible.
    m_alertBoxFadeAni = &m_alertBox->Add<QNCanvasGroupAnimation>();
    m_alertBoxScaleAni = &m_alertBox->Add<QNScaleBounceAnimation>();
    m_alertBoxScaleAni->Init(1, 1.1F, 0.6F, 0, 1, true, 0.5F);
    ui::Picture(*m_alertBox, "Box", "Common/GuestBubbleWide").SetTakesTaps(true);
    m_alertBoxAni = &ui::LoopingFlipbook(*m_alertBox, "Coin", "Icon/IconGold", {-42, 6}, 1, 0.1F);
    m_goldText = &ui::Text(*m_alertBox, "Gold", {27, 6}, {86, 50}, ui::kBody.Size(36));
}

// Sets the frames once through the art name; PlayAppearAnimation only starts them again.
void PinkCatImg::Build(Node& root, std::string_view art) {
    m_moveAni = &root.Add<QNMoveAnimation>();
    m_ani = &ui::LoopingFlipbook(root, "Body", art, {}, 1, 0.1F);
}

void PinkCat::Build(Node& root) {
    constexpr std::array kBand{"CheerCat/PinkCat_Cheer", "CheerCat/CheerCat01", "CheerCat/CheerCat02",
                               "CheerCat/CheerCat03"};
    // Moves the whole band, while each cat's own animation moves it relative to this root.
    m_moveAni = &root.Add<QNMoveAnimation>();
    // Indexes both arrays, so kBand needs a name for each place in m_imgArr.
    for (std::size_t seq = 0; seq < m_imgArr.size(); ++seq) {
        // Each new cat goes to the front of the sibling list, so the finished order is 3, 2, 1, 0.
        m_imgArr[seq] = &Instantiate<PinkCatImg>(root, "CheerCat", kBand[seq]);
        // The band comes and goes hidden behind its leader.
        m_imgArr[seq]->GetNode().SetAsFirstSibling();
    }
}

}  // namespace solvarra
