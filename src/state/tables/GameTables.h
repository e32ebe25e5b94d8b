#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/goals/QuestData.h"
#include "state/goals/RestaurantGradeData.h"
#include "state/items/FoodData.h"
#include "state/items/FoodItemData.h"
#include "state/tables/LanguageData.h"
#include "state/upgrades/UpgradeData.h"

namespace solvarra {

/// Where the texts of the tables come from: the game's resources, unless a test has something else in mind.
class TableSource {
public:
    virtual ~TableSource() = default;
    virtual std::optional<std::string> Load(std::string_view path) const;
};

/// The part of `GameManager` that holds the data tables. A lookup that finds nothing logs a warning and gives null,
/// zero or an empty text.
class GameTables {
public:
    /// The answer of `GetMatchFoodIndexAtXMLData` for materials that make no dish.
    static constexpr int kNoRecipe = 999;

    /// Reads all ten. Throws `FatalError`, naming table and row, if one is broken.
    void LoadXML(const TableSource& source = {});

    // Items and recipes.
    const FoodItemData* GetFoodMaterialXMLData(eFoodItemType type) const;
    const FoodItemData* GetDrinkXMLData(eFoodItemType type) const;
    const FoodItemData* GetDessertXMLData(eFoodItemType type) const;
    /// Null for dishes, whose rows are recipes.
    const FoodItemData* GetItemXMLData(eFoodCategoryType category, eFoodItemType type) const;
    std::optional<FoodData> GetFoodXMLData(int foodIndex) const;
    int GetItemXMLDataListCount(eFoodCategoryType category) const;
    /// A dish's selling price, or the range of another item's market prices.
    std::string GetItemXMLDataPriceStr(eFoodCategoryType category, eFoodGradeType grade, eFoodItemType type) const;
    eFoodItemPriceType GetItemPriceType(eFoodCategoryType category, eFoodItemType type, int price) const;
    int GetMatchFoodIndexAtXMLData(std::span<const eFoodItemType> materials) const;

    // Grades and quests. Their rows also carry the player's progress.
    const RestaurantGradeData* GetRestaurantGradeXMLData(eRestaurantGradeType grade) const;
    RestaurantGradeData* GetRestaurantGradeXMLData(eRestaurantGradeType grade);
    int GetRestaurantGradeXMLDataListCount() const { return static_cast<int>(m_restaurantGradeXMLDataList.size()); }
    eRestaurantGradeType GetRestaurantGradeTypeAtXMLData(int seq) const;
    bool CheckIsLastRestaurantGradeXmlData(eRestaurantGradeType grade) const;
    /// The total that the grade after this one asks for; the last grade answers its own.
    int GetNextAchievmentCount(eRestaurantGradeType grade) const;
    /// The highest grade that a day with this total earns.
    eRestaurantGradeType GetRestaurantGradeType(int totalSales) const;
    const QuestData* GetQuestXMLData(eQuestType type) const;
    QuestData* GetQuestXMLData(eQuestType type);
    int GetQuestXMLDataListCount() const { return static_cast<int>(m_questXMLDataList.size()); }
    eQuestType GetQuestTypeAtXMLData(int seq) const;

    // The names of the languages.
    const LanguageData* GetLanguageData(eLanguageType language) const;
    /// The name of `selected`, written in `current`.
    std::string GetLanguageDataStr(eLanguageType current, eLanguageType selected) const;

    // Upgrades. `seq` counts the rows of one type from 0.
    const UpgradeData* GetUpgradeXMLData(eUpgradeType type, int seq) const;
    const UpgradeData* GetUpgradeMyCharacterXMLData(eUpgradeType type, int seq) const;
    const UpgradeData* GetUpgradeRestaurantXMLData(eUpgradeType type, int seq) const;
    const UpgradeData* GetUpgradeMarketXMLData(eUpgradeType type, int seq) const;
    /// The nearest row at or below `seq` that has this effect.
    const UpgradeData* GetUpgradeXMLData(eUpgradeType type, eUpgradeRewardType effect, int seq) const;
    int GetUpgradeDataListCount(eUpgradeType type) const;
    /// All rows of a type, in the order in which they are bought; none is no cause for a warning.
    std::span<const UpgradeData> UpgradeRows(eUpgradeType type) const;

protected:
    /// The nearest row at or below `seq` that has this effect; none is no cause for a warning.
    const UpgradeData* FindUpgradeEffect(eUpgradeType type, eUpgradeRewardType effect, int seq) const;

private:
    void LoadRestaurantGradeXMLData(const TableSource& source);
    void LoadItemXMLData(const TableSource& source, eFoodCategoryType category);
    void LoadFoodXMLData(const TableSource& source);
    void LoadLanguageData(const TableSource& source);
    void LoadQuestXMLData(const TableSource& source);
    void LoadUpgradeXMLData(const TableSource& source, eUpgradeType group);
    void AddLanguageData(LanguageData row);
    const RestaurantGradeData* FindGrade(eRestaurantGradeType grade) const;
    const UpgradeData* GetUpgradeRowOfGroup(eUpgradeType group, eUpgradeType type, int seq) const;

    std::vector<RestaurantGradeData> m_restaurantGradeXMLDataList;
    std::map<eFoodCategoryType, std::vector<FoodItemData>> m_itemXMLDataList;
    std::vector<FoodData> m_foodXMLDataList;
    std::vector<LanguageData> m_languageDataList;
    std::vector<QuestData> m_questXMLDataList;
    std::map<eUpgradeType, std::vector<UpgradeData>> m_upgradeXMLDataList;
};

}  // namespace solvarra
