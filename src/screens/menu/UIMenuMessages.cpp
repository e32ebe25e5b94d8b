/*
 * Turns messages sent to the main menu into calls on its parts, and plays the feedback for gold
 * and new items. OnMessage picks the handler, and handlers whose message carries data parse it
 * with ReadFields and skip their item or finger animation when that fails. The gold handlers share
 * m_currGoldCount, the last total counted to, and compare it with GameManager's total, so that
 * total has to be updated before the message arrives. Purchases, gifts and free items all end in
 * OnFinishedInventoryItemAddAnimation, which raises tutorial popups once the item animation is
 * done.
 */
#include <cstdlib>

#include "engine/widgets/Label.h"
#include "framework/PopupManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNNumberTextAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/WayPointData.h"
#include "screens/market/UIMenuSolvarra.h"
#include "screens/market/UIMenuUseGold.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIMenuDay.h"
#include "screens/menu/UIMenuDayTime.h"
#include "screens/menu/UIMenuFingerController.h"
#include "screens/menu/UIMenuMyRestaurant.h"
#include "screens/tutorial/TutorialPopup.h"
#include "screens/tutorial/TutorialPopup_RareFood.h"
#include "state/GameManager.h"

namespace solvarra {

// Only the purchase, gift and finger cases read msgValue; the others ignore it. A type with no
// case here falls through to default and does nothing.
void UIMenu::OnMessage(eMessageType msgType, std::string_view msgValue) {
    using enum eMessageType;
    switch (msgType) {
        case UIMenu_RefreshGold: ShowGoldChange(); break;
        case UIMenu_RefreshGoldIcon: RefreshGoldIcon(); break;
        case UIMenu_RefreshShopIcon: m_myRestaurantGroup->RefreshShopIcon(); break;
        case UIMenu_RefreshButtons: RefreshButtons(); break;
        case UIMenu_RefreshDay: m_day->Init(); break;
        case UIMenu_EndDayTime: m_dayTime->EndDayTime(); break;
        case UIMenu_PauseDayTime: m_dayTime->PauseDayTime(); break;
        case UIMenu_ResumeDayTime: m_dayTime->ResumeDayTime(); break;
        case UIMenu_PurchaseFoodItem: ShowPurchase(msgValue); break;
        case UIMenu_LackOfFoodMaterial: ShowGift(msgValue); break;
        case UIMenu_GetFreeItem:
            m_solvarraGroup->PlayInventoryItemAddAnimation({this, &UIMenu::OnFinishedInventoryItemAddAnimation});
            break;
        case UIMenu_EnableBackgroundBlock: EnableBackgroundBlock(); break;
        case UIMenu_DisableBackgroundBlock: DisableBackgroundBlock(); break;
        case UIMenu_PlayFingerAnimation: PlayFingerAnimation(msgValue); break;
        case UIMenu_StopFingerAnimation: m_fingerController->StopFingerAnimaton(); break;
        case UIMenu_RefreshFoodMaterialCount: m_solvarraGroup->RefreshFoodMaterialCount(); break;
        case UIMenu_RefreshDrinkCount: m_solvarraGroup->RefreshDrinkCount(); break;
        case UIMenu_RefreshDessertCount: m_solvarraGroup->RefreshDessertCount(); break;
        case Tutorial_ShowBtnInventory: m_solvarraGroup->Tutorial_ShowBtnInventory(); break;
        case Tutorial_ShowBtnGoToMyRestaurant: m_solvarraGroup->Tutorial_ShowBtnGoToMyRestaurant(); break;
        case Tutorial_ShowBtnSolvarra: m_myRestaurantGroup->Tutorial_ShowBtnSolvarra(); break;
        case Tutorial_ShowBtnUICook: m_myRestaurantGroup->Tutorial_ShowBtnUICook(); break;
        case Tutorial_ShowBtnOpenRestaurant: m_myRestaurantGroup->Tutorial_ShowBtnOpenRestaurant(); break;
        case Tutorial_ShowUITopMenu: ShowGoldAndHours(true); break;
        default: break;
    }
}

// Stores the new total and returns the signed difference from the old one, so a second call
// without a gold change returns 0. Going from 1200 to 1500 animates the text between those two and
// returns 300.
int UIMenu::CountGold() {
    const int previous = std::exchange(m_currGoldCount, GameManager::Instance().gold());
    m_goldTextAni->PlayAnimation(previous, m_currGoldCount, "");
    return m_currGoldCount - previous;
}

// Gold has just been recounted when this runs, so the upgrade badge is checked again here as well.
void UIMenu::BounceGold() {
    m_goldGroupScaleAni->PlayAnimation();
    m_myRestaurantGroup->RefreshUpgradeIcon();
}

void UIMenu::ShowGoldChange() {
    constexpr float kShowTime = 0.3F;
    constexpr float kFadeTime = 0.2F;
    const int change = CountGold();
    BounceGold();
    // With no difference the count and bounce still play, but no floating amount appears.
    if (change == 0) return;
    m_goldAddText->SetActive(true);
    // The sign comes from the chosen pattern and the digits from the absolute value, so a change
    // of -1500 is not given two minus signs.
    m_goldAddText->SetText(Format(change > 0 ? "+{0:n0}" : "-{0:n0}", std::abs(change)));
    m_goldAddMoveAni->PlayAnimation();
    m_goldAddCanvasGroupAni->PlayDisappearAnimation(kFadeTime, kShowTime);
}

void UIMenu::ShowPurchase(std::string_view msgValue) {
    // Runs before parsing, so the displayed gold catches up even if the message can't be read;
    // everything after the check needs all six fields.
    CountGold();
    const auto fields = ReadFields<int, 6>(msgValue);
    if (!fields) return;
    BounceGold();
    const auto [stall, slot, category, item, grade, price] = *fields;
    // Kept in a member because the finishing callback takes no arguments and needs the grade to
    // decide on the rare food tutorial.
    m_tempFoodGradeType = static_cast<eFoodGradeType>(grade);
    m_useGoldAni->SetActive(true);
    m_useGoldAni->PlayUseGoldAnimation(stall, slot, price);
    m_solvarraGroup->PlayInventoryItemAddAnimation(stall, slot, static_cast<eFoodCategoryType>(category),
                                                   static_cast<eFoodItemType>(item),
                                                   {this, &UIMenu::OnFinishedInventoryItemAddAnimation});
}

void UIMenu::ShowGift(std::string_view msgValue) {
    const auto fields = ReadFields<int, 3>(msgValue);
    if (!fields) return;
    const auto [slot, item, count] = *fields;
    // The message names neither stall nor category: the stall is derived from the BlackCat
    // shopkeeper and the category is fixed to food material. Gold is left alone on this path.
    const int stall = GameManager::ConvertShopkeeperTypeToShopkeeperSeq(eShopkeeperType::BlackCat);
    m_solvarraGroup->PlayInventoryItemAddAnimation(stall, slot, eFoodCategoryType::FoodMaterial,
                                                   static_cast<eFoodItemType>(item),
                                                   {this, &UIMenu::OnFinishedInventoryItemAddAnimation});
}

void UIMenu::OnFinishedInventoryItemAddAnimation() {
    GameManager& game = GameManager::Instance();
    if (game.tutorialType() == eTutorialType::ReturnMyRestaurant) TutorialPopup::Appear();
    // The flag is set before the popup is shown, so this tutorial isn't raised again by later
    // items above Normal grade.
    if (!game.checkTutorial_RareFood() && m_tempFoodGradeType > eFoodGradeType::Normal) {
        game.SetCheckTutorial_RareFood();
        PopupManager::Instance().Show<TutorialPopup_RareFood>();
    }
}

void UIMenu::PlayFingerAnimation(std::string_view msgValue) {
    const auto fields = ReadFields<float, 3>(msgValue);
    if (!fields) return;
    // ReadFields yields a single type for all fields, so the direction arrives as a float and is
    // cast to its enum; 2.0 becomes the enumerator with value 2.
    const auto [direction, x, y] = *fields;
    m_fingerController->SetActive(true);
    m_fingerController->PlayFingerAnimation(static_cast<eDirectionType>(direction), {x, y});
}

}  // namespace solvarra
