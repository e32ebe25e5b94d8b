#pragma once

#include <vector>

#include "framework/TapToClosePopup.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Pool.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class InventoryPopupItem;
class StockShelves;

/// The stock of ingredients, drinks and desserts, a tab for each. At the market it shows the basket.
class InventoryPopup : public TapToClosePopup {
public:
    void Build(Node& root);

    /// Opens this tab, or rebuilds it if it is open.
    void Init(eFoodCategoryType menuType);
    void OnClickInventoryAdd(int seq);

private:
    struct Tab {
        eFoodCategoryType category;
        ui::LabelledButton parts;
        Image* icon;
        /// Of its label while it is open.
        Color color;
    };

    void OpenTab(eFoodCategoryType menuType);
    void RefreshMenu();
    void RefreshInventory();
    void OnCloseUpgradePopup() { Init(m_menuType); }

    std::vector<Tab> m_tabs;
    StockShelves* m_shelves = nullptr;
    Pool<InventoryPopupItem> m_itemList;
    eFoodCategoryType m_menuType = eFoodCategoryType::None;
};

}  // namespace solvarra
