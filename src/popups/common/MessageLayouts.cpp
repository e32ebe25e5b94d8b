/*
 * Builds the widgets of four popups that show a message: the information card, the letter, the
 * review request and the talking cat. Each Build creates the node tree and stores the pointers
 * that the popup's other methods work with, so it has to run before them. Texts that depend on the
 * moment are left empty here and filled in by those methods, while fixed ones get their key at
 * once.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/InformationPopup.h"
#include "popups/common/NotiPopup.h"
#include "popups/common/ReviewPopup.h"

namespace solvarra {

static const PopupTemplate<InformationPopup> kInformationTemplate;
static const PopupTemplate<NotiPopup> kNoticeTemplate;
static const PopupTemplate<ReviewPopup> kReviewTemplate;
static const PopupTemplate<CharacterMessagePopup> kCharacterMessageTemplate;

void InformationPopup::Build(Node& root) {
    Node& panel = BuildCard(root, {600, 600});
    // The ribbon has no key of its own, since Init writes the name into it.
    m_name = &ui::Ribbon(panel, {}, ui::Tone::Orange, 480);
    Node& well = ui::Well(panel, "Stand", {0, 100}, {532, 256});
    ui::Icon(well, "Glow", "Effect/EffectGlow", {}, 250);
    // Created without a size, because Init sets one that suits the sprite.
    m_img = &ui::Picture(well, "Picture", {});
    m_desc = &ui::Text(panel, "Desc", {0, -145}, {530, 210});
}

void NotiPopup::Build(Node& root) {
    Node& panel = BuildCard(root, {620, 780});
    ui::Ribbon(panel, "NotiPopup_Title", ui::Tone::Teal);
    Node& letter = ui::Card(panel, "Letter", {0, 110}, {552, 420});
    m_desc = &ui::Text(letter, "Desc", {}, {500, 380}, ui::kBody.Size(34));
    m_characterAni = &ui::LoopingFlipbook(panel, "Cat", "Portrait/NewsCat_Heart", {0, -225}, 0.85F, 0.15F);
    ui::Icon(panel, "Mail", "Icon/IconMail", {-215, -300}, 84).GetNode().SetRotation(10);
    m_version = &ui::Text(panel, "Version", {195, -325}, {150, 44}, ui::kQuiet.Right());
}

void ReviewPopup::Build(Node& root) {
    constexpr Vec2 kButtonSize{268, 104};
    constexpr int kStars = 5;
    Node& panel = BuildDialog(root, {620, 560}, {0, -90});
    m_characterAni = &ui::LoopingFlipbook(panel, "Cat", "Portrait/ReviewCat", {0, 385});
    // The two hearts differ in scale and frame time, so they do not beat in step.
    m_hearAni01 = &ui::LoopingFlipbook(panel, "Heart1", "Icon/IconHeart01", {-185, 420}, 1.4F, 0.15F);
    m_hearAni02 = &ui::LoopingFlipbook(panel, "Heart2", "Icon/IconHeart01", {190, 460}, 1.1F, 0.2F);
    // The integer division makes the middle star number 2, so the five stand at -168, -84, 0, 84
    // and 168, centred on the panel.
    for (int i = 0; i < kStars; ++i) ui::Icon(panel, "Star", "Icon/IconStar", {(i - kStars / 2) * 84, 195}, 76);

    Label& desc = ui::Text(ui::Well(panel, "Message", {0, 20}, {556, 240}), "Desc", {}, {520, 216});
    // The animation sits on the label's own node, and Show uses it to type the text.
    m_descAni = &desc.GetNode().Add<QNTweenAnimation>();
    // At 268 wide and 144 off centre, the buttons leave 20 between them and span 556 together, the
    // same width as the message well above.
    m_btnCancel =
        ui::TextButton(panel, "BtnCancel", {-144, -182}, kButtonSize, ui::Tone::Grey, "AppName_ReviewCancel").button;
    m_btnConfirm =
        ui::TextButton(panel, "BtnConfirm", {144, -182}, kButtonSize, ui::Tone::Green, "AppName_ReviewConfirm").button;
}

void CharacterMessagePopup::Build(Node& root) {
    constexpr float kFrameTime = 0.15F;
    // Placed on the root, so that it covers the background as well as the cat's group.
    m_canvasGroupAni = &root.Add<QNCanvasGroupAnimation>();
    m_btnBackgroundImg = &ui::Dim(root, "Background", 0.5F);
    m_btnBackgroundBlock = &m_btnBackgroundImg->GetNode().Add<Button>();

    // Holds the box and the closing hint but not the background, so m_moveAni can slide the cat
    // and its line as one while the dimming stays where it is.
    m_groupRT = &root.AddChild("Group");
    m_moveAni = &m_groupRT->Add<QNMoveAnimation>();
    Node& box = ui::Picture(*m_groupRT, "Box", "Kit/Panel", {}, {680, 240}).GetNode();
    m_characterEmoteAni =
        &ui::LoopingFlipbook(box, "Cat", "MyCharacter_Emote/MyCharacter_Emote_Talking", {-215, 48}, 1, kFrameTime);
    m_text = &ui::Text(box, "Desc", {108, 6}, {400, 184}, ui::kBody.Size(40));
    m_textAni = &m_text->GetNode().Add<QNTweenAnimation>();
    m_closeText = &ui::Text(*m_groupRT, "CloseText", {0, -170}, {640, 56}, ui::kOutlined.Size(34), "CloseToTouch");
}

}  // namespace solvarra
