#include "popups/food/StockUpgrades.h"

#include "framework/PopupManager.h"
#include "progression/upgrade/UpgradePopup.h"

namespace solvarra {

void ShowRestaurantUpgrade(eUpgradeType highlight, Action onClosed) {
    auto* popup = PopupManager::Instance().Show<UpgradePopup>();
    if (!popup) return;
    popup->Init(eUpgradeType::Restaurant, highlight);
    popup->SetCloseCallback(std::move(onClosed));
}

}  // namespace solvarra
