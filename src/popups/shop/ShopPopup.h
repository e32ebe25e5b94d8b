#pragma once

#include "framework/TapToClosePopup.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Badge;
class ShopPopupItem;

/// The shop: a card of free gold, and the switches for music, sounds and vibration.
class ShopPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    /// Refused while the gift is being handed over.
    void Close() override;

    /// Every page value leads to the shop's one page.
    void Init(eShopItemType menuType);

private:
    void RefreshMenu();
    void RefreshItemList();
    void OnFinishedPurchase_FreeGold();
    Routine PlayCheckTimerAnimation();

    Badge* m_btnGoldIcon = nullptr;
    ShopPopupItem* m_itemFree = nullptr;
    RoutineHandle m_timer{};
};

}  // namespace solvarra
