/*
 * Finds rows in the game's tables and works out answers from them, such as how dear a price is or
 * which grade a sales total earns. Nearly all lookups come down to two helpers: a search through
 * rows by the value of a getter, and a map from a key to its rows. Pointers and spans that are
 * returned look into the tables themselves, so they last only as long as those rows stay in place.
 * A failed lookup gives null, `None`, 0 or something empty, in most cases with a warning. Upgrade
 * lookups also check that the type belongs to the group that was asked for.
 */
#include "state/tables/GameTables.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"

namespace solvarra {
namespace {

// Goes through the rows from the start and returns the first match, as a pointer into the table.
// Callers that hold a vector name the row type themselves, since it cannot be deduced through the
// conversion to a span.
template <class Row, class Key>
const Row* Find(std::span<const Row> rows, Key (Row::*key)() const, Key wanted) {
    const auto found = std::ranges::find(rows, wanted, key);
    return found == rows.end() ? nullptr : &*found;
}

/// Passes a row on, with a warning if there is none.
template <class Row, class Key>
const Row* Expected(const Row* row, std::string_view table, Key key) {
    if (!row) Log::Warning("GameManager_XML:: Get{0}XMLData - key is not exist. key: {1}", table, key);
    return row;
}

// `seq` is a place in the table, counted from 0. With 3 rows, 0 to 2 give a key, while -1 and 3
// give `None` and a warning.
template <class Row, class Key>
Key KeyAt(const std::vector<Row>& rows, Key (Row::*key)() const, std::string_view table, int seq) {
    if (seq >= 0 && seq < std::ssize(rows)) return (rows[seq].*key)();
    Log::Warning("GameManager_XML:: Get{0}TypeAtXMLData - seq is out of range. seq: {1}", table, seq);
    return Key::None;
}

// An unknown key gives an empty span without a warning, so that each caller can decide whether
// that is worth one.
template <class Key, class Row>
std::span<const Row> RowsOf(const std::map<Key, std::vector<Row>>& tables, Key key) {
    const auto found = tables.find(key);
    return found == tables.end() ? std::span<const Row>() : found->second;
}

/// `details` are given only for the restaurant's upgrades, of which one type has several effects.
void WarnOfNoUpgrade(eUpgradeType group, eUpgradeType type, std::string_view details) {
    Log::Warning("GameManager_XML:: GetUpgrade{0}XMLData - upgradeType is not exist. upgradeType: {1}{2}", group, type,
                 group == eUpgradeType::Restaurant ? details : "");
}

void WarnOfBadSeq(eUpgradeType group, int seq) {
    Log::Warning("GameManager_XML:: GetUpgrade{0}XMLData - seq is out of range. seq: {1}", group, seq);
}

}  // namespace

const FoodItemData* GameTables::GetFoodMaterialXMLData(eFoodItemType type) const {
    return GetItemXMLData(eFoodCategoryType::FoodMaterial, type);
}

const FoodItemData* GameTables::GetDrinkXMLData(eFoodItemType type) const {
    return GetItemXMLData(eFoodCategoryType::Drink, type);
}

const FoodItemData* GameTables::GetDessertXMLData(eFoodItemType type) const {
    return GetItemXMLData(eFoodCategoryType::Dessert, type);
}

const FoodItemData* GameTables::GetItemXMLData(eFoodCategoryType category, eFoodItemType type) const {
    // A category that is not sold at the market ends here without a warning.
    if (!IsMarketCategory(category)) return nullptr;
    // An item's type is also its index: the type numbered 7 is the row whose index is 7.
    return Expected(Find(RowsOf(m_itemXMLDataList, category), &FoodItemData::index, ToInt(type)), EnumName(category),
                    type);
}

// Returns a copy, unlike the other row lookups, so the result does not depend on the table
// afterwards.
std::optional<FoodData> GameTables::GetFoodXMLData(int foodIndex) const {
    if (const FoodData* row = Find<FoodData>(m_foodXMLDataList, &FoodData::index, foodIndex)) return *row;
    Log::Warning("GameManager_XML:: GetFoodXMLData - resultData is null. foodIndex: {0}", foodIndex);
    return std::nullopt;
}

int GameTables::GetItemXMLDataListCount(eFoodCategoryType category) const {
    // Recipes have a table of their own, outside the map of items.
    if (category == eFoodCategoryType::Food) return static_cast<int>(m_foodXMLDataList.size());
    return static_cast<int>(RowsOf(m_itemXMLDataList, category).size());
}

// For food, `type` carries the index of a recipe and the result is its one price at `grade`. For
// market items the grade is ignored and the result is a range: a least price of 10 and a greatest
// of 40 give 10~40.
std::string GameTables::GetItemXMLDataPriceStr(eFoodCategoryType category, eFoodGradeType grade,
                                               eFoodItemType type) const {
    if (category == eFoodCategoryType::Food) {
        if (const auto recipe = GetFoodXMLData(ToInt(type))) return Format("{0:n0}", recipe->GetPrice(grade));
    } else if (!IsMarketCategory(category)) {
        return {};
    } else if (const FoodItemData* row = GetItemXMLData(category, type)) {
        return Format("{0:n0}~{1:n0}", row->priceMin(), row->priceMax());
    }
    Log::Warning("GameManager_XML:: GetItemXMLDataPrice - data is null.");
    return {};
}

eFoodItemPriceType GameTables::GetItemPriceType(eFoodCategoryType category, eFoodItemType type, int price) const {
    const FoodItemData* row = GetItemXMLData(category, type);
    if (!row) {
        Log::Warning("GameManager_XML:: GetItemPriceType - data is null. type: {0}", type);
        return eFoodItemPriceType::Normal;
    }
    // Splits the price range in three. From 10 to 40 a third is 10, so prices up to 20 are cheap,
    // those from 30 are expensive and those between are normal. The division rounds down, so a
    // remainder widens the middle.
    const int third = (row->priceMax() - row->priceMin()) / 3;
    // Tested first, so where the least and the greatest price are the same, that price is cheap.
    if (price <= row->priceMin() + third) return eFoodItemPriceType::Cheap;
    return price >= row->priceMax() - third ? eFoodItemPriceType::Expensive : eFoodItemPriceType::Normal;
}

// The first recipe in table order that accepts the materials wins, so the order of the table
// matters if several do.
int GameTables::GetMatchFoodIndexAtXMLData(std::span<const eFoodItemType> materials) const {
    for (const FoodData& recipe : m_foodXMLDataList) {
        if (recipe.CheckFoodMaterial(materials)) return recipe.index();
    }
    return kNoRecipe;
}

const RestaurantGradeData* GameTables::GetRestaurantGradeXMLData(eRestaurantGradeType grade) const {
    return Expected(FindGrade(grade), "RestaurantGrade", grade);
}

RestaurantGradeData* GameTables::GetRestaurantGradeXMLData(eRestaurantGradeType grade) {
    // `as_const` selects the const overload; without it this method would call itself without end.
    // Casting the const away is valid because the object is not const here.
    return const_cast<RestaurantGradeData*>(std::as_const(*this).GetRestaurantGradeXMLData(grade));
}

// Gives no warning, for callers to whom a missing row is an expected case, such as the grade after
// the last.
const RestaurantGradeData* GameTables::FindGrade(eRestaurantGradeType grade) const {
    return Find<RestaurantGradeData>(m_restaurantGradeXMLDataList, &RestaurantGradeData::restaurantGradeType, grade);
}

eRestaurantGradeType GameTables::GetRestaurantGradeTypeAtXMLData(int seq) const {
    return KeyAt(m_restaurantGradeXMLDataList, &RestaurantGradeData::restaurantGradeType, "RestaurantGrade", seq);
}

bool GameTables::CheckIsLastRestaurantGradeXmlData(eRestaurantGradeType grade) const {
    // The last grade is the one at the end of the table, whatever its number. The check for an
    // empty table must come first, as `back()` needs a row.
    return !m_restaurantGradeXMLDataList.empty() && m_restaurantGradeXMLDataList.back().restaurantGradeType() == grade;
}

// The count to reach for the next grade, or the grade's own if none follows. With counts of 0, 100
// and 300, the second grade gives 300, and so does the third.
int GameTables::GetNextAchievmentCount(eRestaurantGradeType grade) const {
    const RestaurantGradeData* next = FindGrade(static_cast<eRestaurantGradeType>(ToInt(grade) + 1));
    // A next row with a count of 0 is treated as if there were none.
    if (next && next->restaurantGradeCount() > 0) return next->restaurantGradeCount();
    if (const RestaurantGradeData* own = FindGrade(grade)) return own->restaurantGradeCount();
    Log::Warning("GameManager_XML:: GetNextAchievmentCount - data is null. currRestaurantGradeType: {0}", grade);
    return 0;
}

// Goes through all grades and keeps the last one whose count is reached, so the counts are
// expected to rise with the grades. With counts of 0, 100 and 300, sales of 150 earn the second. A
// grade without a row is skipped and does not end the search.
eRestaurantGradeType GameTables::GetRestaurantGradeType(int totalSales) const {
    eRestaurantGradeType highest = eRestaurantGradeType::None;
    for (const eRestaurantGradeType grade : EnumValues<eRestaurantGradeType>()) {
        const RestaurantGradeData* row = FindGrade(grade);
        if (!row) {
            Log::Warning("GameManager_SaveData:: GetRestaurantGradeType - data is null. type: {0}", grade);
        } else if (row->restaurantGradeCount() <= totalSales) {
            highest = grade;
        }
    }
    return highest;
}

const QuestData* GameTables::GetQuestXMLData(eQuestType type) const {
    return Expected(Find<QuestData>(m_questXMLDataList, &QuestData::questType, type), "Quest", type);
}

QuestData* GameTables::GetQuestXMLData(eQuestType type) {
    // Changes made through this pointer land in the table's own row.
    return const_cast<QuestData*>(std::as_const(*this).GetQuestXMLData(type));
}

eQuestType GameTables::GetQuestTypeAtXMLData(int seq) const {
    return KeyAt(m_questXMLDataList, &QuestData::questType, "Quest", seq);
}

void GameTables::AddLanguageData(LanguageData row) {
    // The first row of a language stays; a second one is dropped.
    if (Find<LanguageData>(m_languageDataList, &LanguageData::type, row.type())) {
        Log::Warning("GameManager_XML:: AddLanguageData - m_languageDataList Already ContainsKey.");
        return;
    }
    // Growing the list can move its rows, so a pointer from `GetLanguageData` must not be kept
    // across this call.
    m_languageDataList.push_back(std::move(row));
}

const LanguageData* GameTables::GetLanguageData(eLanguageType language) const {
    const LanguageData* row = Find<LanguageData>(m_languageDataList, &LanguageData::type, language);
    if (!row) Log::Warning("GameManager_XML:: GetLanguageData - m_languageDataList NOT ContainsKey.");
    return row;
}

std::string GameTables::GetLanguageDataStr(eLanguageType current, eLanguageType selected) const {
    // `current` chooses the row and `selected` the text within it.
    if (const LanguageData* row = GetLanguageData(current)) return row->GetLanguageStr(selected);
    Log::Warning("GameManager_XML:: GetLanguageDataStr - data is null.");
    return {};
}

// Empty for a type without rows, and silent about it, which lets the loading of a save test types
// that it is not sure of.
std::span<const UpgradeData> GameTables::UpgradeRows(eUpgradeType type) const {
    return RowsOf(m_upgradeXMLDataList, type);
}

const UpgradeData* GameTables::GetUpgradeRowOfGroup(eUpgradeType group, eUpgradeType type, int seq) const {
    const std::span<const UpgradeData> rows = UpgradeRows(type);
    // A type that has rows but belongs to another group is refused like one that does not exist.
    if (rows.empty() || UpgradeGroupOf(type) != group) {
        WarnOfNoUpgrade(group, type, Format(", seq: {0}", seq));
        return nullptr;
    }
    if (seq >= 0 && seq < std::ssize(rows)) return &rows[seq];
    WarnOfBadSeq(group, seq);
    return nullptr;
}

const UpgradeData* GameTables::GetUpgradeXMLData(eUpgradeType type, int seq) const {
    const eUpgradeType group = UpgradeGroupOf(type);
    // A type without a group gives null and no warning. Otherwise the group is the type's own, so
    // only missing rows or a bad `seq` can fail.
    return group == eUpgradeType::None ? nullptr : GetUpgradeRowOfGroup(group, type, seq);
}

const UpgradeData* GameTables::GetUpgradeMyCharacterXMLData(eUpgradeType type, int seq) const {
    return GetUpgradeRowOfGroup(eUpgradeType::MyCharacter, type, seq);
}

const UpgradeData* GameTables::GetUpgradeRestaurantXMLData(eUpgradeType type, int seq) const {
    return GetUpgradeRowOfGroup(eUpgradeType::Restaurant, type, seq);
}

const UpgradeData* GameTables::GetUpgradeMarketXMLData(eUpgradeType type, int seq) const {
    return GetUpgradeRowOfGroup(eUpgradeType::Market, type, seq);
}

// Finds the latest row with this effect at or below `seq`. If rows 0 to 2 have the effects A, B
// and A, then B at `seq` 2 gives row 1.
const UpgradeData* GameTables::FindUpgradeEffect(eUpgradeType type, eUpgradeRewardType effect, int seq) const {
    const std::span<const UpgradeData> rows = UpgradeRows(type);
    // A `seq` beyond the table starts at the last row. With no rows, or a negative `seq`, the loop
    // does not run and the result is null.
    for (int at = std::min(seq, static_cast<int>(rows.size()) - 1); at >= 0; --at) {
        if (rows[at].rewardType() == effect) return &rows[at];
    }
    return nullptr;
}

const UpgradeData* GameTables::GetUpgradeXMLData(eUpgradeType type, eUpgradeRewardType effect, int seq) const {
    const eUpgradeType group = UpgradeGroupOf(type);
    if (group == eUpgradeType::None) return nullptr;
    const int rowCount = static_cast<int>(UpgradeRows(type).size());
    // Warns once for each step beyond the table: with 3 rows, a `seq` of 5 warns of 5, 4 and 3.
    // The search then still goes on from the last row.
    for (int missing = seq; rowCount > 0 && missing >= rowCount; --missing) WarnOfBadSeq(group, missing);

    const UpgradeData* row = FindUpgradeEffect(type, effect, seq);
    if (!row) WarnOfNoUpgrade(group, type, Format(", upgradeRewardType: {0}, seq: {1}", effect, seq));
    return row;
}

int GameTables::GetUpgradeDataListCount(eUpgradeType type) const {
    const int count = static_cast<int>(UpgradeRows(type).size());
    const eUpgradeType group = UpgradeGroupOf(type);
    // A type without a group simply counts 0; the warning is for those that should have had rows.
    if (count == 0 && group != eUpgradeType::None) {
        Log::Warning("GameManager_XML:: GetUpgrade{0}DataListCount - upgradeType is not exist. upgradeType: {1}", group,
                     type);
    }
    return count;
}

}  // namespace solvarra
