#include "screens/market/MarketOffers.h"

#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/common/CommonPopup.h"
#include "progression/upgrade/UpgradePopup.h"

namespace solvarra {
namespace {

eUpgradeType InventoryUpgradeOf(eFoodCategoryType category) {
    switch (category) {
        case eFoodCategoryType::Food: return eUpgradeType::Restaurant_FoodInventory;
        case eFoodCategoryType::FoodMaterial: return eUpgradeType::Restaurant_FoodMaterialInventory;
        case eFoodCategoryType::Drink: return eUpgradeType::Restaurant_DrinkInventory;
        case eFoodCategoryType::Dessert: return eUpgradeType::Restaurant_DessertInventory;
        default: return eUpgradeType::None;
    }
}

void ShowUpgradePopup(eUpgradeType tab, eUpgradeType highlight) {
    if (auto* popup = PopupManager::Instance().Show<UpgradePopup>()) popup->Init(tab, highlight);
}

}  // namespace

void OfferMarketUpgrade(eUpgradeType highlight) {
    ShowUpgradePopup(eUpgradeType::Market, highlight);
}

void TellBasketIsFull(Tracked& teller, eFoodCategoryType category, bool isAtMaximum) {
    CommonPopup* alert =
        CommonPopup::Tell(Localize(isAtMaximum ? "Alert_LackOfInventoryMAX" : "Alert_LackOfInventory"));
    if (!alert || isAtMaximum) return;
    alert->SetCloseCallback(
        {&teller, [category] { ShowUpgradePopup(eUpgradeType::Restaurant, InventoryUpgradeOf(category)); }});
}

}  // namespace solvarra
