/*
 * Runs one plate through its states: Init starts the eating bar, whose end makes the plate
 * CleanPlate and tappable and tells the floor. From there ChangeWaitingNextOrder or
 * PlayStandByCleanPlateAnimation takes the taps away again, and SetEmpty marks the seat as free.
 * These methods set the status without checking the old one, so the order of calls is the caller's
 * duty. A tip is separate from the status: while m_foodTip is above zero a tap collects it, and
 * only a later tap can ask for clearing.
 */
#include "floor/food/UIMyRestaurantFood.h"

#include "engine/widgets/Button.h"
#include "floor/TutorialHint.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "popups/effects/TipEffectPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr eMessageReceiver kFloor = eMessageReceiver::UIMyRestaurant;
/// Drinks and desserts stand on the plate; a dish brings its own.
constexpr Vec2 kOnPlate{0, 5};
constexpr Color kSuperRareShine = Color::Rgb(255, 235, 4);
constexpr float kSparklePause = 0.2F;
constexpr float kSparkleFadeTime = 0.5F;
constexpr float kBubbleFadeTime = 0.5F;

}  // namespace

void UIMyRestaurantFood::Awake() {
    m_btnCleanPlate->SetOnClick({this, &UIMyRestaurantFood::OnClickCleanPlate});
    m_btnAlertBoxGroup->SetOnClick({this, &UIMyRestaurantFood::OnClickCleanPlate});
}

void UIMyRestaurantFood::Init(const Serving& serving) {
    m_serving = serving;
    // OnClickCleanPlate looks at the tip before the status, so an amount left here would make the
    // next item's first tap collect gold instead of asking for the plate to be cleared.
    m_foodTip = 0;
    m_statusType = eStatusType::Eating;
    SetTappable(false);
    m_tipAni->SetActive(false);
    m_alertBoxGroup->SetActive(false);

    const eFoodCategoryType course = serving.courseType;
    m_foodImg->SetSprite(
        GameManager::Instance().GetSprite(GameManager::GetFoodItemSpriteName(course, serving.orderFoodIndex),
                                          GameManager::GetFoodItemGroupSpriteName(course)));
    m_foodImg->GetNode().SetLocalPosition(course == eFoodCategoryType::Food ? Vec2() : kOnPlate);
    m_foodBarAni->Init(1, 0, serving.eatFoodTime);
    m_foodBarAni->PlayBarAnimation({this, &UIMyRestaurantFood::OnFinishedFoodBarAnimation});

    HideRareEffect();
    // Compares by enum order, so Rare and the grades with higher values shine; PlayRareEffect
    // tints the shine for SuperRare.
    if (serving.foodGradeType >= eFoodGradeType::Rare) PlayRareEffect();
}

void UIMyRestaurantFood::PlayRareEffect() {
    const eFoodCategoryType course = m_serving.courseType;
    m_imageWhite->SetActive(true);
    m_imageWhite->SetSprite(
        GameManager::Instance().GetSprite(GameManager::GetFoodItemWhiteSpriteName(course, m_serving.orderFoodIndex),
                                          GameManager::GetFoodItemGroupSpriteName(course)));
    m_imageWhite->SetColor(m_serving.foodGradeType == eFoodGradeType::SuperRare ? kSuperRareShine : Color::White());
    m_imageWhiteAni->PlayAnimation();
    // Same range and time as the food bar, so the shine shrinks together with the item.
    m_imageWhiteBarAni->Init(1, 0, m_serving.eatFoodTime);
    m_imageWhiteBarAni->PlayBarAnimation();

    m_sparkleAni->SetActive(true);
    m_sparkleAni->Init(kSparklePause, 0);
    m_sparkleAni->PlaySparkleAnimation();
    // An item eaten in 8 seconds gives 8 - 0.5 = 7.5 here, which leaves the half second of fading
    // before the bar runs out.
    m_sparkleAni->PlayDisappearAnimation(m_serving.eatFoodTime - kSparkleFadeTime);
}

void UIMyRestaurantFood::HideRareEffect() {
    m_imageWhite->SetActive(false);
    m_sparkleAni->SetActive(false);
}

// The tap area is switched off whole, but the bubble's button only stops reacting, because the
// bubble must stay visible with the stand-by icon.
void UIMyRestaurantFood::SetTappable(bool tappable) {
    m_btnCleanPlate->SetActive(tappable);
    m_btnAlertBoxGroup->SetInteractable(tappable);
}

void UIMyRestaurantFood::OnFinishedFoodBarAnimation() {
    m_statusType = eStatusType::CleanPlate;
    HideRareEffect();
    SetTappable(true);
    m_alertBoxGroup->SetActive(true);
    m_alertBoxGroupCanvasAni->PlayAppearAnimation(kBubbleFadeTime);
    m_alertBoxGroupScaleAni->PlayAnimation();
    m_alertBoxIcon->SetActive(true);
    m_alertBoxIconStandByAni->SetActive(false);

    // Sent after the state is set; a receiver that answers at once with ChangeWaitingNextOrder
    // would otherwise have its change overwritten by the lines above.
    Send(kFloor, eMessageType::UIMyRestaurant_PlayGoToPayment, m_serving.customerIndex);
    AdvanceTutorial(eTutorialType::StandByEatFood, eTutorialType::CleanSeat);
    AdvanceTutorial(eTutorialType::ContinueBusiness, eTutorialType::ContinueBusiness_CleanSeat);
}

void UIMyRestaurantFood::ChangeWaitingNextOrder() {
    m_statusType = eStatusType::WaitingNextFood;
    SetTappable(false);
    m_alertBoxGroup->SetActive(false);
}

void UIMyRestaurantFood::PlayStandByCleanPlateAnimation() {
    // Leaving CleanPlate makes CheckCleanPlate false, so the group's FirstToClean passes on to the
    // next plate.
    m_statusType = eStatusType::Waiting;
    SetTappable(false);
    m_alertBoxGroupScaleAni->StopAnimation();
    m_alertBoxIcon->SetActive(false);
    m_alertBoxIconStandByAni->SetActive(true);
    m_alertBoxIconStandByAni->PlayAnimation();
}

void UIMyRestaurantFood::ShowFoodTip() {
    m_foodTip = GameManager::Instance().GetCustomerFoodTip();
    m_tipAni->SetActive(true);
    m_tipAni->PlaySpriteAnimation();
}

void UIMyRestaurantFood::OnClickCleanPlate() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::CustomerClick);
    if (m_foodTip > 0) {
        CollectTip();
    } else if (CheckCleanPlate()) {
        Send(kFloor, eMessageType::UIMyRestaurant_OnClickCleanPlate, m_serving.seatSeq, m_serving.totalFoodCount);
    }
}

void UIMyRestaurantFood::CollectTip() {
    // Zeroed before anything else, so a second tap finds no tip and cannot book it twice.
    const int tip = std::exchange(m_foodTip, 0);
    m_tipAni->SetActive(false);
    GameManager& game = GameManager::Instance();
    game.reportData().AddTip(game.dayCount(), tip);

    // The coins tell the counter themselves when they land.
    if (auto* coins = PopupManager::Instance().Show<TipEffectPopup>()) {
        coins->Init(GetNode().LocalPosition(), m_serving.customerIndex, tip);
    }
}

}  // namespace solvarra
