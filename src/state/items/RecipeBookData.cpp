/*
 * Moves a recipe book entry from reward waiting to reward taken, and writes and reads it as text
 * under the same four keys.
 */
#include "state/items/RecipeBookData.h"

#include "state/save/RecordText.h"

namespace solvarra {

void RecipeBookData::SetFoodRewardComplete() {
    // Both flags change together, so CheckRecipeBookRewardExist stops seeing this entry once its
    // reward is taken.
    m_isReward = false;
    m_isRewardComplete = true;
}

std::string RecipeBookData::ConvertDataToJsonStr() const {
    return RecordWriter()
        .Enum("itemType", m_itemType)
        .Enum("foodGradeType", m_foodGradeType)
        .Flag("isReward", m_isReward)
        .Flag("isRewardComplete", m_isRewardComplete)
        .Finish();
}

void RecipeBookData::ConvertJsonStrToData(std::string_view text) {
    if (text.empty()) return;
    const RecordReader reader(text);
    m_itemType = reader.AnyEnum<eFoodItemType>("itemType");
    m_foodGradeType = reader.Enum<eFoodGradeType>("foodGradeType");
    m_isReward = reader.Flag("isReward");
    m_isRewardComplete = reader.Flag("isRewardComplete");
}

}  // namespace solvarra
