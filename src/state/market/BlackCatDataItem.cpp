/*
 * Holds one gift and turns it into sprite names, a display name and a save record. Pictures are
 * looked up by food category and index, the display name by shop item type and item type, so these
 * two pairs have to describe the same item.
 */
#include "state/market/BlackCatDataItem.h"

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "state/display/GameTexts.h"
#include "state/save/RecordText.h"

namespace solvarra {
namespace {

/// Gifts are handed over unit by unit, so a save must not be able to ask for billions.
constexpr int kMaxCount = 99;

// The two enums number their values differently, so a cast will not do: FoodMaterial is 3 as a
// shop item type, but 3 is Drink as a category.
eFoodCategoryType CategoryOf(eShopItemType type) {
    switch (type) {
        case eShopItemType::FoodMaterial: return eFoodCategoryType::FoodMaterial;
        case eShopItemType::Drink: return eFoodCategoryType::Drink;
        case eShopItemType::Dessert: return eFoodCategoryType::Dessert;
        default: return eFoodCategoryType::None;
    }
}

}  // namespace

// The index is taken from the item type, which keeps picture and name in step for a freshly rolled
// gift.
BlackCatDataItem::BlackCatDataItem(eShopItemType shopItemType, eFoodCategoryType category, eFoodItemType type,
                                   eFoodGradeType grade, int count)
    : m_shopItemType(shopItemType),
      m_foodCategoryType(category),
      m_foodItemType(type),
      m_foodGradeType(grade),
      m_foodIndex(ToInt(type)),
      m_count(count) {}

eFoodCategoryType BlackCatDataItem::SpriteCategory() const {
    // A category loaded from a save may be Food or None; both become None here.
    return IsMarketCategory(m_foodCategoryType) ? m_foodCategoryType : eFoodCategoryType::None;
}

std::string BlackCatDataItem::GetSpriteName() const {
    return GameTexts::GetFoodItemSpriteName(SpriteCategory(), m_foodIndex);
}

std::string BlackCatDataItem::GetSpriteWhiteName() const {
    return GameTexts::GetFoodItemWhiteSpriteName(SpriteCategory(), m_foodIndex);
}

std::string BlackCatDataItem::GetGroupSpriteName() const {
    return GameTexts::GetFoodItemGroupSpriteName(SpriteCategory());
}

std::string BlackCatDataItem::GetName() const {
    const std::string name = GameTexts::GetFoodItemName(CategoryOf(m_shopItemType), m_foodItemType, m_foodGradeType);
    // Without an item name there is no gift text at all, rather than a count standing alone.
    if (name.empty()) return {};
    return Format(Localize("ShowAds_GetFreeMaterials_Gift"), m_count, name);
}

std::string BlackCatDataItem::ConvertDataToJsonStr() const {
    return RecordWriter()
        .Enum("shopItemType", m_shopItemType)
        .Enum("foodCategoryType", m_foodCategoryType)
        .Enum("foodItemType", m_foodItemType)
        .Enum("foodGradeType", m_foodGradeType)
        .Int("foodIndex", m_foodIndex)
        .Int("count", m_count)
        .Finish();
}

void BlackCatDataItem::ConvertJsonStrToData(std::string_view text) {
    // Empty text leaves the gift as it was. For a newly built one that means shop item type None,
    // which BlackCatData drops while loading.
    if (text.empty()) return;
    const RecordReader reader(text);
    m_shopItemType = reader.Enum<eShopItemType>("shopItemType");
    m_foodCategoryType = reader.Enum<eFoodCategoryType>("foodCategoryType");
    m_foodItemType = reader.AnyEnum<eFoodItemType>("foodItemType");
    m_foodGradeType = reader.Enum("foodGradeType", eFoodGradeType::Normal);
    m_foodIndex = reader.Int("foodIndex");
    // The count is read with kMaxCount as its ceiling.
    m_count = reader.Int("count", 0, kMaxCount);
}

}  // namespace solvarra
