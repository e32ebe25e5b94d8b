#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/market/BlackCatDataItem.h"

namespace solvarra {

/// What the black cat gives away today: a food material, a drink and a dessert, as far as they are unlocked.
class BlackCatData {
public:
    /// How many of the three the upgrades allow.
    static int CountUnlockedGifts();

    /// No gifts, and nothing collected.
    void Init();

    /// Today's gifts have been collected.
    bool isComplete() const { return m_isComplete; }
    void SetComplete(bool complete) { m_isComplete = complete; }

    /// Rolls every unlocked gift.
    void RefreshFreeFoodData();
    void RefreshFreeFoodData_FoodMaterial();
    void RefreshFreeFoodData_Drink();
    void RefreshFreeFoodData_Dessert();

    /// Null out of range.
    const BlackCatDataItem* GetItemData(int seq) const;
    int GetItemDataListCount() const { return static_cast<int>(m_itemList.size()); }
    /// All the gifts in one line, their grades marked for highlighting.
    std::string GetName() const;

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    void RollGift(int place);

    bool m_isComplete = false;
    std::vector<BlackCatDataItem> m_itemList;
};

}  // namespace solvarra
