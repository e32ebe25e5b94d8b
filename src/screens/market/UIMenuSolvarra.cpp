/*
 * Runs the market's bottom bar: it places and staggers a button for each category, opens the
 * basket popup on a tap, and flies bought or given units to the button that counts them. Both
 * public flight calls store one shared callback and end in Fly, whose landings come back through a
 * single handler that runs the callback and then refreshes the counts. Init must come first, as it
 * gives the buttons their places and tap handlers. Until the tutorial is finished, appearing
 * leaves the buttons hidden, and separate calls reveal them.
 */
#include "screens/market/UIMenuSolvarra.h"

#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "popups/food/InventoryPopup.h"
#include "screens/market/BlackCat.h"
#include "screens/market/UIMenuBtnGoToMyRestaurant.h"
#include "screens/market/UIMenuInventoryAdd.h"
#include "screens/menu/UIMenuBtnAnimation.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
/// Between two of the black cat's gifts, and instead of a flight for what has no button.
constexpr float kFlightGap = 0.1F;

/// The buttons come and go one after another, from the left.
float SlideDelay(eFoodCategoryType category) {
    // The delay follows the enum's order, and the + 1 makes the first button wait too:
    // FoodMaterial starts after 0.05 s, and a category two values further on after 0.15 s.
    constexpr float kStagger = 0.05F;
    return kStagger * static_cast<float>(ToInt(category) - ToInt(eFoodCategoryType::FoodMaterial) + 1);
}

}  // namespace

Vec2 UIMenuSolvarra::ButtonPosition(eFoodCategoryType category) {
    constexpr float kBarY = -645;
    // The places are 145 units apart: -72.5, 72.5 and 217.5. A category without a button of its
    // own gets FoodMaterial's place.
    switch (category) {
        case eFoodCategoryType::Drink: return {72.5F, kBarY};
        case eFoodCategoryType::Dessert: return {217.5F, kBarY};
        default: return {-72.5F, kBarY};
    }
}

// Whatever is neither Drink nor Dessert falls back to the FoodMaterial button, so code that may
// hold another category has to ask IsMarketCategory first, as Fly and the landing handler do.
UIMenuBtnAnimation& UIMenuSolvarra::ButtonOf(eFoodCategoryType category) const {
    switch (category) {
        case eFoodCategoryType::Drink: return *m_btnDrink;
        case eFoodCategoryType::Dessert: return *m_btnDessert;
        default: return *m_btnFoodMaterial;
    }
}

void UIMenuSolvarra::Init() {
    m_btnGoToMyRestaurant->Init();
    m_btnGoToMyRestaurant->SetOnClickBtnCallback({this, &UIMenuSolvarra::OnClickReturnRestaurant});
    for (const eFoodCategoryType category : kMarketCategories) {
        UIMenuBtnAnimation& button = ButtonOf(category);
        // The tap handler captures the category by value, because the loop variable is gone by the
        // time of a tap.
        button.Init(UIMenuBtnAnimation::eButtonType::Inventory, ButtonPosition(category),
                    {this, [this, category] { OnClickInventory(category); }});
        button.SetText(Localize(Format("UIMenu_{0}", category)));
    }
    // The flight layer stays off until Fly switches it on.
    m_inventoryAdd->SetActive(false);
    m_inventoryAdd->Init();
}

void UIMenuSolvarra::PlayAppearAnimation() {
    m_canvasAni->PlayAppearAnimation(kFadeTime);
    m_btnGoToMyRestaurant->SetActive(false);
    // Hidden before the tutorial check, so that in the tutorial no button is left over from an
    // earlier visit, and otherwise ShowButton starts each one from the same state.
    for (const eFoodCategoryType category : kMarketCategories) ButtonOf(category).SetActive(false);
    // The tutorial reveals the buttons one by one.
    if (!GameManager::Instance().IsTutorialFinished()) return;

    Tutorial_ShowBtnGoToMyRestaurant();
    for (const eFoodCategoryType category : kMarketCategories) ShowButton(category);
}

void UIMenuSolvarra::PlayDisappearAnimation() {
    m_canvasAni->PlayDisappearAnimation(kFadeTime);
    m_btnGoToMyRestaurant->PlayDisappaerAnimation();
    for (const eFoodCategoryType category : kMarketCategories) {
        // Taps end at once for every button, while the slides are staggered; otherwise a button
        // still waiting for its turn could open the basket on the way out. ShowButton allows taps
        // again.
        ButtonOf(category).DisableClick();
        ButtonOf(category).PlayDisappaerAnimation(SlideDelay(category));
    }
}

void UIMenuSolvarra::ShowButton(eFoodCategoryType category) {
    UIMenuBtnAnimation& button = ButtonOf(category);
    button.SetActive(true);
    button.EnableClick();
    button.PlayAppearAnimation(SlideDelay(category));
    // Counts are read as the button appears, so units gained while the bar was hidden are
    // included.
    RefreshCount(category);
}

void UIMenuSolvarra::Tutorial_ShowBtnInventory() {
    ShowButton(eFoodCategoryType::FoodMaterial);
}

void UIMenuSolvarra::Tutorial_ShowBtnGoToMyRestaurant() {
    m_btnGoToMyRestaurant->SetActive(true);
    m_btnGoToMyRestaurant->PlayAppearAnimation();
}

void UIMenuSolvarra::RefreshCount(eFoodCategoryType category) {
    const GameManager& game = GameManager::Instance();
    ButtonOf(category).RefreshCount(game.GetInventoryCount_Temp(category), game.GetInventoryCapacity(category));
}

void UIMenuSolvarra::RefreshInventoryCount() {
    for (const eFoodCategoryType category : kMarketCategories) RefreshCount(category);
}

void UIMenuSolvarra::OnClickInventory(eFoodCategoryType category) {
    SoundManager::Instance().PlayEffect_Button();
    if (auto* popup = PopupManager::Instance().Show<InventoryPopup>()) {
        popup->Init(category);
        // The count is read again on closing, so that a change made while the popup stood open
        // reaches the button.
        popup->SetCloseCallback({this, [this, category] { RefreshCount(category); }});
    }
}

void UIMenuSolvarra::OnClickReturnRestaurant() const {
    SoundManager::Instance().PlayEffect_Button();
    GameManager& game = GameManager::Instance();
    // If the tutorial is waiting for this tap, its step moves on and its popup goes before
    // GameMain is told about the walk home.
    if (game.tutorialType() == eTutorialType::ReturnMyRestaurant) {
        game.SetTutorialType(eTutorialType::OnClickUICook);
        TutorialPopup::Disappear();
    }
    Send(eMessageReceiver::GameMain, eMessageType::OnClickReturnRestaurant);
}

void UIMenuSolvarra::PlayInventoryItemAddAnimation(int shopkeeperSeq, int itemSeq, eFoodCategoryType category,
                                                   eFoodItemType type,
                                                   OnFinishedInventoryItemAddAnimationCallback callback) {
    // Stored before the flight starts, so that the landing finds it.
    m_onFinishedInventoryItemAddAnimation = std::move(callback);
    Fly(shopkeeperSeq, itemSeq, category, type);
}

void UIMenuSolvarra::PlayInventoryItemAddAnimation(OnFinishedInventoryItemAddAnimationCallback callback) {
    m_onFinishedInventoryItemAddAnimation = std::move(callback);
    // The cat can be tapped while the market slides in, before this bar shows: then the gifts have nowhere to fly,
    // and the buttons count them when they appear.
    if (!IsActiveInHierarchy()) return m_onFinishedInventoryItemAddAnimation.RunOnce();
    StartRoutine(StartPlayInventoryItemAddAnimation());
}

Routine UIMenuSolvarra::StartPlayInventoryItemAddAnimation() {
    // A copy, since the game's own record may be replaced between two flights.
    const BlackCatData gifts = GameManager::Instance().blackCatData();
    // Flies the units one by one with 0.1 s between them: gifts of 3 and 2 units make 5 flights.
    // The callback runs at the first landing, and the later ones just refresh the counts.
    for (int seq = 0; seq < gifts.GetItemDataListCount(); ++seq) {
        const BlackCatDataItem& gift = *gifts.GetItemData(seq);
        for (int unit = 0; unit < gift.count(); ++unit) {
            Fly(BlackCat::kSeq, seq, gift.foodCategoryType(), gift.foodItemType());
            co_await Seconds(kFlightGap);
        }
    }
}

void UIMenuSolvarra::Fly(int shopkeeperSeq, int itemSeq, eFoodCategoryType category, eFoodItemType type) {
    m_inventoryAdd->SetActive(true);
    // Both branches end in the same handler, so the caller's callback runs whether or not an icon
    // really flew.
    const Action onLanded{this, [this, category] { OnFinishedInventoryItemAddAnimation(category); }};
    if (IsMarketCategory(category)) {
        m_inventoryAdd->PlayAddAnimation(shopkeeperSeq, itemSeq, category, type);
        m_inventoryAdd->AddOnFinishedAllAnimationCallback(onLanded);
    } else {
        // Without a button there is no target to fly to, so a timer of 0.1 s takes the place of
        // the flight.
        QNTimerController::Instance().PlayTimerAnimation(kFlightGap, onLanded);
    }
}

void UIMenuSolvarra::OnFinishedInventoryItemAddAnimation(eFoodCategoryType category) {
    m_onFinishedInventoryItemAddAnimation.RunOnce();
    if (IsMarketCategory(category)) {
        RefreshCount(category);
    } else {
        // ButtonOf would answer with FoodMaterial for such a category, so all the counts are
        // refreshed instead of one.
        RefreshInventoryCount();
    }
}

}  // namespace solvarra
