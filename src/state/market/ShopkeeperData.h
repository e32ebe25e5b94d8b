#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/items/ItemTypes.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

/// A market stall and what it has on sale today.
class ShopkeeperData {
public:
    /// Food materials, drinks, desserts and the special stall. The black cat's place has no stall.
    static constexpr int kStallCount = 4;

    /// One slot of the stall.
    class ItemData {
    public:
        eFoodItemType foodItemType() const { return m_foodItemType; }
        eFoodGradeType foodGradeType() const { return m_foodGradeType; }
        /// The units left.
        int count() const { return m_count; }
        int price() const { return m_price; }

        void RefreshData(eFoodItemType type, eFoodGradeType grade, int count, int price);
        void MinusCount();

        std::string ConvertDataToJsonStr() const;
        void ConvertJsonStrToData(std::string_view text);

    private:
        eFoodItemType m_foodItemType = eFoodItemType::None;
        eFoodGradeType m_foodGradeType = eFoodGradeType::None;
        int m_count = 0;
        int m_price = 0;
    };

    /// Also stocks it.
    void Init(int seatSeq, eFoodCategoryType category, eUpgradeType upgradeType);

    int seatSeq() const { return m_seatSeq; }
    /// The special stall draws a new one for every slot.
    eFoodCategoryType foodCategoryType() const { return m_foodCategoryType; }
    eUpgradeType upgradeType() const { return m_upgradeType; }

    /// Restocks every slot.
    void RefreshShopkeeperData();
    /// Stocks the slot that an upgrade has just added.
    void RefreshData_NewItem();

    /// How many slots its upgrades allow.
    int GetItemSlotCount() const;
    /// How many slots are stocked.
    int GetCurrentItemListCount() const { return static_cast<int>(m_itemDataList.size()); }

    // For a slot that does not exist these log a warning and give null, None or -1.
    const ItemData* GetItemData(int seq) const;
    ItemData* GetItemData(int seq);
    eFoodItemType GetCurrentItemType(int seq) const;
    eFoodGradeType GetCurrentItemGradeType(int seq) const;
    int GetCurrentItemCount(int seq) const;
    int GetItemPrice(int seq) const;
    /// One unit was sold.
    void RemoveItemCount(int seq);

    /// Whether the gold covers the price of some slot that is not sold out.
    bool IsPossiblePurchase() const;

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    void RefreshData(int seq, bool isNewItem);
    ItemRange DrawItemRange();
    const ItemData* FindSlot(int seq, std::string_view caller) const;

    int m_seatSeq = 0;
    eFoodCategoryType m_foodCategoryType = eFoodCategoryType::None;
    eUpgradeType m_upgradeType = eUpgradeType::None;
    std::vector<ItemData> m_itemDataList;
};

}  // namespace solvarra
