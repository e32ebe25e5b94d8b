/*
 * Slides the button for the way home in and out, and decides what a tap on it does. It can be
 * clicked only from OnArrived until the next DisableClick. A tap with an empty basket is refused,
 * with an alert or with a call for help. Otherwise the player is asked to confirm, except at the
 * tutorial step for going home, and then the owner's callback runs.
 */
#include "screens/market/UIMenuBtnGoToMyRestaurant.h"

#include <algorithm>

#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Kit.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/SelectPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kInitPos{-217.5F, -645};
// The same column, 1000 lower: (-217.5, -1645).
constexpr Vec2 kHiddenPos = kInitPos - Vec2(0, 1000);
constexpr float kSlideTime = 0.5F;
constexpr float kFadeTime = 0.2F;

// Only the market's categories count; one unit in one of them is enough to leave.
bool IsBasketEmpty(const GameManager& game) {
    return std::ranges::none_of(
        kMarketCategories, [&game](eFoodCategoryType category) { return game.GetInventoryCount_Temp(category) > 0; });
}

bool CanBuyAnything(const GameManager& game) {
    return game.IsPossiblePurchaseFoodMaterial() || game.IsPossiblePurchaseDrink() ||
           game.IsPossiblePurchaseDessert() || game.IsPossiblePurchaseSpecial();
}

void RefuseEmptyBasket(const GameManager& game) {
    // Help comes only when both fail: nothing in the inventory and nothing within reach to buy.
    // Otherwise an alert is enough, since the player has another way on.
    if (game.GetInventoryCount() > 0 || CanBuyAnything(game)) {
        CommonPopup::Tell(Localize("UISolvarra_AlertLackOfFoodMaterials"));
        return;
    }
    // Two receivers share the work: the market screen gets the request for the alert box, and the
    // menu the one for its background block.
    Send(eMessageReceiver::UISolvarra, eMessageType::UISolvarra_LackOfFoodMaterialAlertBox);
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_EnableBackgroundBlock);
}

}  // namespace

void UIMenuBtnGoToMyRestaurant::Awake() {
    m_btn->SetOnClick({this, &UIMenuBtnGoToMyRestaurant::OnClickBtn});
}

void UIMenuBtnGoToMyRestaurant::Init() {
    DisableClick();
    m_text->SetText(Localize("ReturnBack"));
    m_canvasAni->Init(0);
    GetNode().SetLocalPosition(kInitPos);
    GetNode().SetScale(1);
}

void UIMenuBtnGoToMyRestaurant::PlayAppearAnimation() {
    // Resets the button first, so it stays unclickable while it slides, even if it was clickable
    // before.
    Init();
    m_moveAni->PlayMoveAnimation(kHiddenPos, kInitPos, kSlideTime);
    m_moveAni->SetOnFinishedCallback({this, &UIMenuBtnGoToMyRestaurant::OnArrived});
    m_canvasAni->PlayAppearAnimation(kFadeTime);
}

void UIMenuBtnGoToMyRestaurant::OnArrived() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
    m_btn->SetInteractable(true);
}

void UIMenuBtnGoToMyRestaurant::PlayDisappaerAnimation() {
    DisableClick();
    // The callback from the last appearance is still set. Left in place, it would run OnArrived at
    // the end of this slide and make the hidden button clickable.
    m_moveAni->SetOnFinishedCallback(nullptr);
    m_moveAni->PlayMoveAnimation(kInitPos, kHiddenPos, kSlideTime);
    m_canvasAni->PlayDisappearAnimation(kFadeTime);
}

void UIMenuBtnGoToMyRestaurant::DisableClick() {
    m_btn->SetInteractable(false);
}

void UIMenuBtnGoToMyRestaurant::OnClickBtn() {
    SoundManager::Instance().PlayEffect_Button();
    const GameManager& game = GameManager::Instance();
    // Once the restaurant is the current screen there is nothing left to leave, so a late tap only
    // makes its sound.
    if (game.currentUIType() == eUIType::MyRestaurant) return;

    if (IsBasketEmpty(game)) {
        RefuseEmptyBasket(game);
    } else if (game.tutorialType() == eTutorialType::ReturnMyRestaurant) {
        OnClickBtnConfirm();
    } else if (auto* question = PopupManager::Instance().Show<SelectPopup>()) {
        question->Init(Localize("UISolvarra_ConfirmReturnMyRestaurant"), Localize("UISolvarra_ReturnMyRestaurant"));
        question->SetOnClickConfirmCallback({this, &UIMenuBtnGoToMyRestaurant::OnClickBtnConfirm});
    }
}

}  // namespace solvarra
