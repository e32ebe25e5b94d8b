/*
 * Holds an item's identity, grade and price, and turns them into a text record and back. Loading
 * ends in `Init`, the same path that sets up an item directly, so both replace the same five
 * fields.
 */
#include "state/items/FoodItemData.h"

#include "state/display/GameTexts.h"
#include "state/save/RecordText.h"

namespace solvarra {

FoodItemData::FoodItemData(int index, int priceMin, int priceMax, int price, eFoodEatSpeedType eatSpeedType)
    : m_index(index), m_priceMin(priceMin), m_priceMax(priceMax), m_eatSpeedType(eatSpeedType), m_price(price) {}

// Leaves the price range and the eating speed untouched; the record does not hold them either, so
// they keep their values through a load.
void FoodItemData::Init(int index, eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade, int price) {
    m_index = index;
    m_foodCategoryType = category;
    m_foodItemType = type;
    m_foodGradeType = grade;
    m_price = price;
}

std::string FoodItemData::GetFoodEatSpeedName() const {
    return GameTexts::GetFoodEatSpeedName(m_eatSpeedType);
}

std::string FoodItemData::ConvertDataToJsonStr() const {
    return RecordWriter()
        .Int("index", m_index)
        .Enum("foodCategoryType", m_foodCategoryType)
        .Enum("foodItemType", m_foodItemType)
        .Enum("foodGradeType", m_foodGradeType)
        .Int("price", m_price)
        .Finish();
}

void FoodItemData::ConvertJsonStrToData(std::string_view text) {
    // Empty text keeps the item as it is.
    if (text.empty()) return;
    const RecordReader reader(text);
    // C++ does not fix the order in which these arguments are read, which does no harm because
    // each is looked up by its field name.
    Init(reader.Int("index"), reader.Enum<eFoodCategoryType>("foodCategoryType"),
         reader.AnyEnum<eFoodItemType>("foodItemType"), reader.Enum("foodGradeType", eFoodGradeType::Normal),
         reader.Price("price"));
}

}  // namespace solvarra
