/*
 * Links the stock popups to the restaurant's upgrades: one function picks the upgrade for a
 * category, the other opens the upgrade popup on it.
 */
#include "popups/food/StockUpgrades.h"

#include "framework/PopupManager.h"
#include "progression/upgrade/UpgradePopup.h"

namespace solvarra {

eUpgradeType RoomUpgradeOf(eFoodCategoryType category) {
    switch (category) {
        case eFoodCategoryType::Food: return eUpgradeType::Restaurant_FoodInventory;
        case eFoodCategoryType::FoodMaterial: return eUpgradeType::Restaurant_FoodMaterialInventory;
        case eFoodCategoryType::Drink: return eUpgradeType::Restaurant_DrinkInventory;
        case eFoodCategoryType::Dessert: return eUpgradeType::Restaurant_DessertInventory;
        // Categories without a stock of their own give None.
        default: return eUpgradeType::None;
    }
}

void ShowRestaurantUpgrade(eUpgradeType highlight, Action onClosed) {
    auto* popup = PopupManager::Instance().Show<UpgradePopup>();
    // If the popup does not open, onClosed is dropped without being run, so callers cannot count
    // on it.
    if (!popup) return;
    popup->Init(eUpgradeType::Restaurant, highlight);
    popup->SetCloseCallback(std::move(onClosed));
}

}  // namespace solvarra
