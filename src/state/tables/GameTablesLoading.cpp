/*
 * Fills the data tables from XML resources, and throws a FatalError on the first broken thing it
 * meets. LoadXML empties the tables and runs one loader after another; each loader hands
 * ForEachRow a table name and a callback. ForEachRow fetches and parses the text, then passes the
 * rows in file order, each wrapped in a Row that converts fields and knows its place for the error
 * message. The callback builds the record and appends it, mostly through AddOnce, which refuses a
 * repeated key.
 */
#include "state/tables/GameTables.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/FatalError.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/LocalizeManager.h"

namespace solvarra {
namespace {

// Being noreturn, it lets callers such as Row::Text go on without a value to return after a
// failure.
[[noreturn]] void FailTable(std::string_view table, std::string_view problem) {
    throw FatalError(Format("The table XML/{0} is broken: {1}.", table, problem));
}

/// One row of a table. Whatever is wrong with it ends the start, with a message that says where to look.
class Row {
public:
    // The view and the node both point into things that ForEachRow holds, the table name and the
    // parsed document, so a Row must not be kept after the callback returns.
    Row(std::string_view table, int number, pugi::xml_node node) : m_table(table), m_number(number), m_node(node) {}

    // The problem continues the sentence that starts with the row: for the fourth row of Food,
    // "has no Price" ends as "The table XML/Food is broken: row 4 has no Price."
    [[noreturn]] void Fail(std::string_view problem) const {
        FailTable(m_table, Format("row {0} {1}", m_number, problem));
    }

    std::string Text(std::string_view field) const {
        // The copy is needed because pugixml wants a string that ends in a null character, which a
        // string_view does not promise.
        const pugi::xml_node child = m_node.child(std::string(field).c_str());
        if (!child) Fail(Format("has no {0}", field));
        // Only an absent element fails above; one that is present but empty gives an empty text
        // here.
        return child.text().get();
    }

    int Int(std::string_view field) const { return Number(ParseInt(Text(field)), field); }
    float Float(std::string_view field) const { return Number(ParseFloat(Text(field)), field); }

    template <NamedEnum E>
    E Enum(std::string_view field) const {
        // Enums stand in the tables as numbers, not as names, and a number without an enum value
        // fails the row.
        const std::optional<E> value = FindEnum<E>(Int(field));
        if (!value) Fail(Format("has an unknown {0}", field));
        return *value;
    }

    /// The numbers of a field, which commas separate.
    template <class T>
    std::vector<T> Numbers(std::string_view field, std::optional<T> (*parse)(std::string_view)) const {
        // The pieces in the loop are views that own no characters, so the text stays in a local
        // until all are parsed.
        const std::string text = Text(field);
        std::vector<T> numbers;
        for (const std::string_view piece : Split(text, ',')) numbers.push_back(Number(parse(piece), field));
        return numbers;
    }

    /// Appends what this row has become to a table in which its key may occur only once.
    template <class Record, class Key>
    void AddOnce(std::vector<Record>& table, Key (Record::*key)() const, Record record) const {
        // Looks through the whole table before appending, so the record whose key came first is
        // the one already stored when the second one fails.
        if (std::ranges::count(table, (record.*key)(), key) > 0) Fail(Format("repeats the key {0}", (record.*key)()));
        table.push_back(std::move(record));
    }

private:
    template <class T>
    T Number(std::optional<T> parsed, std::string_view field) const {
        if (!parsed) Fail(Format("has no number in {0}", field));
        return *parsed;
    }

    std::string_view m_table;
    int m_number;
    pugi::xml_node m_node;
};

/// The table "Food" is the resource XML/Food, whose rows are the elements Foods/Food.
template <class Read>
void ForEachRow(const TableSource& source, const std::string& table, Read read) {
    const std::optional<std::string> text = source.Load("XML/" + table);
    // A source reports a missing table with an empty optional, which is different from a text
    // without rows.
    if (!text) FailTable(table, "it is missing");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (!parsed) {
        const std::string_view before = std::string_view(*text).substr(0, parsed.offset);
        FailTable(table, Format("{0} in line {1}", parsed.description(), std::ranges::count(before, '\n') + 1));
    }

    int number = 0;
    // A wrong root element gives a null node without children, so it ends in the failure for
    // having no rows. Elements with another name are passed over and do not count in the row
    // number, which starts at 1.
    for (const pugi::xml_node node : document.child((table + "s").c_str()).children(table.c_str())) {
        read(Row(table, ++number, node));
    }
    if (number == 0) FailTable(table, "it has no rows");
}

}  // namespace

std::optional<std::string> TableSource::Load(std::string_view path) const {
    return Resources::Instance().LoadText(path);
}

// The tables are emptied first because the loaders append: without that, a second call would fail
// on its first repeated key. Pointers to old rows are invalid afterwards, and whatever those rows
// had gathered is gone. After a throw, tables later in the order are still empty.
void GameTables::LoadXML(const TableSource& source) {
    *this = {};
    LoadRestaurantGradeXMLData(source);
    LoadItemXMLData(source, eFoodCategoryType::Dessert);
    LoadItemXMLData(source, eFoodCategoryType::Drink);
    LoadFoodXMLData(source);
    LoadItemXMLData(source, eFoodCategoryType::FoodMaterial);
    LoadLanguageData(source);
    LoadQuestXMLData(source);
    LoadUpgradeXMLData(source, eUpgradeType::Market);
    LoadUpgradeXMLData(source, eUpgradeType::MyCharacter);
    LoadUpgradeXMLData(source, eUpgradeType::Restaurant);
}

void GameTables::LoadRestaurantGradeXMLData(const TableSource& source) {
    ForEachRow(source, "RestaurantGrade", [this](const Row& row) {
        // The braces evaluate their fields from left to right, so a row with several bad fields is
        // reported for the first one in this order.
        row.AddOnce(m_restaurantGradeXMLDataList, &RestaurantGradeData::restaurantGradeType,
                    {row.Int("Index"), row.Enum<eRestaurantGradeType>("RestaurantGradeType"),
                     row.Int("RestaurantGradeCount"), row.Enum<eRewardType>("RewardType"), row.Int("RewardCount"),
                     row.Text("RestaurantGradeID_AOS"), row.Text("RestaurantGradeID_IOS")});
    });
}

void GameTables::LoadItemXMLData(const TableSource& source, eFoodCategoryType category) {
    // Food materials have no Price or EatSpeed of their own; asking for them would fail each row,
    // so they get 0 and None instead.
    const bool isServed = category != eFoodCategoryType::FoodMaterial;
    ForEachRow(source, std::string(EnumName(category)), [&](const Row& row) {
        row.AddOnce(m_itemXMLDataList[category], &FoodItemData::index,
                    {row.Int("Index"), row.Int("PriceMin"), row.Int("PriceMax"), isServed ? row.Int("Price") : 0,
                     isServed ? row.Enum<eFoodEatSpeedType>("EatSpeed") : eFoodEatSpeedType::None});
    });
}

void GameTables::LoadFoodXMLData(const TableSource& source) {
    ForEachRow(source, "Food", [this](const Row& row) {
        std::vector<eFoodItemType> materials;
        // The materials keep the order of the field: "4,7" becomes material 4, then material 7.
        for (const int number : row.Numbers("RequiredFoodMaterial", ParseInt))
            materials.push_back(static_cast<eFoodItemType>(number));
        m_foodXMLDataList.emplace_back(row.Int("Index"), std::move(materials), row.Int("Price"),
                                       row.Enum<eFoodEatSpeedType>("EatSpeed"));
    });
}

void GameTables::LoadLanguageData(const TableSource& source) {
    ForEachRow(source, "Language", [this](const Row& row) {
        std::vector<std::string> names;
        // The names are stored by position alone. LanguageData::GetLanguageStr takes entry number
        // - 1, so this order must follow the numbers of the languages.
        for (const eLanguageType language : EnumValues<eLanguageType>()) names.push_back(row.Text(EnumName(language)));
        AddLanguageData({row.Enum<eLanguageType>("type"), std::move(names)});
    });
}

void GameTables::LoadQuestXMLData(const TableSource& source) {
    ForEachRow(source, "Quest", [this](const Row& row) {
        row.AddOnce(m_questXMLDataList, &QuestData::questType,
                    {row.Int("Index"), row.Enum<eQuestType>("QuestType"), row.Int("QuestCount"),
                     row.Enum<eRewardType>("RewardType"), row.Int("RewardCount"), row.Text("QuestID_AOS"),
                     row.Text("QuestID_IOS"), row.Text("QuestID_Max_AOS"), row.Text("QuestID_Max_IOS")});
    });
}

void GameTables::LoadUpgradeXMLData(const TableSource& source, eUpgradeType group) {
    ForEachRow(source, Format("Upgrade{0}", group), [&](const Row& row) {
        const int index = row.Int("Index");
        const auto type = row.Enum<eUpgradeType>("UpgradeType");
        // The three upgrade tables share one map keyed by type. This check keeps the rows of a
        // type from coming out of two tables, which would mix up their seq.
        if (UpgradeGroupOf(type) != group) row.Fail("has an UpgradeType of another table");
        const int price = row.Int("ItemPrice");
        const int level = row.Int("Level");
        const auto effect = row.Enum<eUpgradeRewardType>("RewardType");

        if (group != eUpgradeType::Market || !IsRangeEffect(effect)) {
            // A row's place in the list of its type is its seq, so the order in the file is the
            // order of purchase. Outside the market tables even a range effect is read as one
            // number.
            m_upgradeXMLDataList[type].emplace_back(index, type, price, level, effect, row.Float("RewardValue"));
        } else if (const std::vector<float> range = row.Numbers("RewardValue", ParseFloat); range.size() >= 2) {
            // The first number is the minimum and the second the maximum: "0.1,0.3" gives 0.1 and
            // 0.3.
            m_upgradeXMLDataList[type].emplace_back(index, type, price, level, effect, range[0], range[1]);
        }
    });
}

}  // namespace solvarra
