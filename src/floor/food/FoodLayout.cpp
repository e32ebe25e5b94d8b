/*
 * Builds the node trees for the plates, the stacks beneath them and the bubble with the remaining
 * count, and keeps pointers to the parts that the classes' other methods drive. The group builds a
 * stack and a plate for every seat and then hides them, so nothing shows until an item is served.
 * Positions here are relative to the parent node; the group's EnableFood places a seat's plate and
 * stack.
 */
#include "engine/core/Format.h"
#include "floor/food/FinishedFood.h"
#include "floor/food/UIMyRestaurantFood.h"
#include "floor/food/UIMyRestaurantFoodGroup.h"
#include "floor/food/UIMyRestaurantRemainFood.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"

namespace solvarra {
namespace {

constexpr Vec2 kPlateSize{70, 70};

}  // namespace

void UIMyRestaurantFoodGroup::Build(Node& root) {
    // Stacks come before plates, so a plate's item is drawn over the stack it stands on.
    Node& stacks = root.AddChild("FinishedFoods");
    Node& plates = root.AddChild("CurrentFoods");
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        m_finishedFoodList[seat] = &Instantiate<FinishedFood>(stacks, Format("FinishedFood{0:00}", seat));
        m_servedFoodArr[seat] = &Instantiate<UIMyRestaurantFood>(plates, Format("Food{0:00}", seat));
    }
    // Comes after the loop because DisableFood uses the pointers of every seat's stack and plate.
    DisableAllFood();
}

void FinishedFood::Build(Node& root) {
    // Down to where the plate lies in an item's picture.
    m_img = &ui::Picture(root.AddChild("Foot", {0, -14}), "Stack", "Common/FoodEmpty01");
}

void UIMyRestaurantFood::Build(Node& root) {
    ui::Picture(root, "Plate", "Common/FoodEmpty", {}, kPlateSize);
    m_foodImg = &ui::Picture(root, "Item", "", {}, kPlateSize);
    // The bar runs from 1 to 0 in Init, and filling from the bottom makes the item vanish from the
    // top down.
    m_foodImg->SetFillFrom(FillFrom::Bottom);
    m_foodBarAni = &m_foodImg->GetNode().Add<QNBarAnimation>();

    // Hangs on the item's node, so it follows when Init moves drinks and desserts up by kOnPlate.
    m_imageWhite = &ui::Picture(m_foodImg->GetNode(), "Shine", "", {}, kPlateSize);
    m_imageWhite->SetFillFrom(FillFrom::Bottom);
    m_imageWhiteBarAni = &m_imageWhite->GetNode().Add<QNBarAnimation>();
    m_imageWhiteAni = &m_imageWhite->GetNode().Add<QNFadeBounceAnimation>();
    m_imageWhiteAni->Init(0, 0.6F, 0.8F, 0, 1, true, 0.2F);
    m_sparkleAni = &QNSparkleAnimation::Create(root, "Sparkles", {}, {60, 50}, 36);
    m_btnCleanPlate = &ui::TapArea(root, "BtnCleanPlate", {0, -4}, {78, 70});

    // Small and low, since at a long table it stands in front of the next plate.
    m_alertBoxGroup = &root.AddChild("AlertBox", {0, 20});
    m_btnAlertBoxGroup = &m_alertBoxGroup->Add<Button>();
    m_alertBoxGroupCanvasAni = &m_alertBoxGroup->Add<QNCanvasGroupAnimation>();
    m_alertBoxGroupScaleAni = &m_alertBoxGroup->Add<QNScaleBounceAnimation>();
    m_alertBoxGroupScaleAni->Init(1, 1.12F, 0.5F, 0, 1, true, 0.6F);
    ui::Picture(*m_alertBoxGroup, "Box", "Common/GuestBubble", {}, {56, 58}).SetTakesTaps(true);
    // Both icons share one spot; OnFinishedFoodBarAnimation and PlayStandByCleanPlateAnimation
    // show one and hide the other.
    m_alertBoxIcon = &ui::Icon(*m_alertBoxGroup, "Icon", "Icon/IconClean", {0, 5}, 50);
    m_alertBoxIconStandByAni = &ui::Icon(*m_alertBoxGroup, "IconStandBy", "Icon/IconStandBy01", {0, 5}, 46)
                                    .GetNode()
                                    .Add<QNScaleBounceAnimation>();
    m_alertBoxIconStandByAni->Init(1, 1.15F, 0.6F, 0, 1, true, 0.2F);

    m_tipAni = &ui::LoopingFlipbook(root.AddChild("OnPlate", {0, -20}), "Tip", "Icon/IconGold", {0, 10}, 1, 0.1F);
    m_tipAni->GetNode().SetSize({40, 40});
}

void UIMyRestaurantRemainFood::Build(Node& root) {
    // On the root, so that box and count fade as one.
    m_currentRemainFoodAni = &root.Add<QNCanvasGroupAnimation>();
    ui::Picture(root, "Box", "Common/GuestBubble", {0, -6}, {84, 66});
    m_currentRemainFoodText = &ui::Text(root, "Count", {}, {76, 46}, ui::kBody.Size(32));
}

}  // namespace solvarra
