/*
 * Holds one row of an upgrade table and derives its picture, name and description from the type
 * and the effect. The effect decides how the stored value is read: as a count, a share, an item's
 * number or a range. AddsCountertop and NewItemCategory single out the rows that look different
 * from others of their type, and the text methods test these before they fall back on the type.
 */
#include "state/upgrades/UpgradeData.h"

#include <cmath>

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "state/display/GameTexts.h"

namespace solvarra {
namespace {

/// The pictures of the decorations are numbered from 3.
constexpr int kFirstDecorationOffset = 2;

}  // namespace

UpgradeData::UpgradeData(int index, eUpgradeType itemType, int itemPrice, int level, eUpgradeRewardType rewardType,
                         float value)
    : m_index(index),
      m_itemType(itemType),
      m_itemPrice(itemPrice),
      m_level(level),
      m_rewardType(rewardType),
      m_rewardValue(value) {}

// For effects with a range. The single value stays 0, so rewardValue says nothing about such a
// row.
UpgradeData::UpgradeData(int index, eUpgradeType itemType, int itemPrice, int level, eUpgradeRewardType rewardType,
                         float min, float max)
    : UpgradeData(index, itemType, itemPrice, level, rewardType, 0) {
    m_rewardValueMin = min;
    m_rewardValueMax = max;
}

bool UpgradeData::AddsCountertop() const {
    return m_itemType == eUpgradeType::Restaurant_Seat && m_rewardType == eUpgradeRewardType::CounterTopSlotUp;
}

eFoodCategoryType UpgradeData::NewItemCategory() const {
    // None doubles as the answer for a row that brings no new item, which the sprite methods test
    // for.
    if (m_rewardType != eUpgradeRewardType::AddNewItem) return eFoodCategoryType::None;
    switch (m_itemType) {
        case eUpgradeType::Market_FoodMaterial: return eFoodCategoryType::FoodMaterial;
        case eUpgradeType::Market_Drink: return eFoodCategoryType::Drink;
        case eUpgradeType::Market_Dessert: return eFoodCategoryType::Dessert;
        default: return eFoodCategoryType::None;
    }
}

std::string UpgradeData::GetSpriteName() const {
    if (m_itemType == eUpgradeType::Restaurant_Decoration) {
        // Two digits with a leading zero: level 1 gives Deco_Furniture03 and level 8 gives
        // Deco_Furniture10.
        return Format("Deco_Furniture{0:00}", m_level + kFirstDecorationOffset);
    }
    if (AddsCountertop()) return "UpgradePopup_AddButton";
    if (NewItemCategory() != eFoodCategoryType::None) {
        // With AddNewItem the value is the number of the item, not an amount.
        return GameTexts::GetFoodItemSpriteName(NewItemCategory(), static_cast<int>(m_rewardValue));
    }
    return Format("UpgradePopup_{0}", m_itemType);
}

// Its cases must keep in step with GetSpriteName, as both names together find one picture. A
// countertop needs no case, since it shares the group Popup with the ordinary upgrades.
std::string UpgradeData::GetGroupSpriteName() const {
    if (m_itemType == eUpgradeType::Restaurant_Decoration) return "Deco_Furniture";
    if (NewItemCategory() != eFoodCategoryType::None) return GameTexts::GetFoodItemGroupSpriteName(NewItemCategory());
    return "Popup";
}

std::string UpgradeData::GetName() const {
    // Seats carry several effects under one type, so the type alone would give a countertop the
    // name of the seats.
    if (AddsCountertop()) return Localize("UpgradePopup_Restaurant_Seat_CounterTopSlotUp_Name");
    return Localize(Format("UpgradePopup_{0}", m_itemType));
}

std::string UpgradeData::GetNameLevel() const {
    return Format(Localize("UpgradePopup_NameLevel"), GetName(), m_level);
}

std::string UpgradeData::GetItemName() const {
    const int number = static_cast<int>(m_rewardValue);
    // The number alone has to tell the category, so the first category whose range contains it
    // wins; a number in none of them gives an empty name.
    for (const eFoodCategoryType category : kMarketCategories) {
        if (ItemsOf(category).Contains(number)) return Localize(GameTexts::GetFoodItemSpriteName(category, number));
    }
    return {};
}

std::string UpgradeData::GetDesc() const {
    std::string pattern = Localize(Format("UpgradePopup_{0}_{1}", m_itemType, m_rewardType));
    // Has to come before the switch, because range rows hold 0 as their single value.
    if (IsRangeEffect(m_rewardType)) return Format(pattern, m_rewardValueMin, m_rewardValueMax);

    // Halves go to the even neighbour.
    const long percent = std::lrint(m_rewardValue * 100.0F);
    using enum eUpgradeRewardType;
    switch (m_rewardType) {
        case UpgradePercent:
        case IncreaseSlotOfItem:
        case IncreaseSlotOfFoodMaterial:
        case IncreaseSlotOfDrink:
        case IncreaseSlotOfDessert:
        case Chair:
        case WaitingLine:
        case OpeningHoursUp:
        case InventoryCountUp:
        case FanCustomer:
        // These are counts, cast so that a value of 2 fills in as a whole number.
        case CounterTopSlotUp: return Format(pattern, static_cast<int>(m_rewardValue));
        case OpenMarket:
        case AddNewItem: return Format(pattern, GetItemName());
        case MoveSpeedUp:
        // A value of 0.35 fills in as 35, followed by the level.
        case SpeedUp: return Format(pattern, percent, m_level);
        // Each level adds a gold piece to a tip.
        case TipPercent: return Format(pattern, percent, GameTexts::GetGoldAmount(m_level));
        case AppearPercent:
        case CheeringTimeUp:
        case RichCustomerPercentUp: return Format(pattern, percent);
        // Other effects show their text as it is, with nothing filled in.
        default: return pattern;
    }
}

}  // namespace solvarra
