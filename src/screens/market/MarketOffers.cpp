/*
 * Opens the popups that lead from the market to an upgrade: the market's own list at once, or a
 * full-basket alert whose closing leads on to the restaurant's upgrades.
 */
#include "screens/market/MarketOffers.h"

#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/common/CommonPopup.h"
#include "popups/food/StockUpgrades.h"
#include "progression/upgrade/UpgradePopup.h"

namespace solvarra {

void OfferMarketUpgrade(eUpgradeType highlight) {
    if (auto* popup = PopupManager::Instance().Show<UpgradePopup>()) popup->Init(eUpgradeType::Market, highlight);
}

void TellBasketIsFull(Tracked& teller, eFoodCategoryType category, bool isAtMaximum) {
    CommonPopup* alert =
        CommonPopup::Tell(Localize(isAtMaximum ? "Alert_LackOfInventoryMAX" : "Alert_LackOfInventory"));
    if (!alert || isAtMaximum) return;
    // The alert closes after this call has returned, so the category is captured by value.
    alert->SetCloseCallback({&teller, [category] { ShowRestaurantUpgrade(RoomUpgradeOf(category)); }});
}

}  // namespace solvarra
