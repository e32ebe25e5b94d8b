#pragma once

#include <string>
#include <string_view>

#include "state/items/ItemTypes.h"

namespace solvarra {

/// One of the black cat's gifts.
class BlackCatDataItem {
public:
    BlackCatDataItem() = default;
    BlackCatDataItem(eShopItemType shopItemType, eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade,
                     int count);

    eShopItemType shopItemType() const { return m_shopItemType; }
    eFoodCategoryType foodCategoryType() const { return m_foodCategoryType; }
    eFoodItemType foodItemType() const { return m_foodItemType; }
    eFoodGradeType foodGradeType() const { return m_foodGradeType; }
    int count() const { return m_count; }

    std::string GetSpriteName() const;
    std::string GetSpriteWhiteName() const;
    std::string GetGroupSpriteName() const;
    /// "((Rare)) Onion ×2" in English, the grade marked for highlighting.
    std::string GetName() const;

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    /// The category that its pictures come from; the cat gives no dishes.
    eFoodCategoryType SpriteCategory() const;

    eShopItemType m_shopItemType = eShopItemType::None;
    eFoodCategoryType m_foodCategoryType = eFoodCategoryType::None;
    eFoodItemType m_foodItemType = eFoodItemType::None;
    eFoodGradeType m_foodGradeType = eFoodGradeType::Normal;
    int m_foodIndex = 0;
    int m_count = 0;
};

}  // namespace solvarra
