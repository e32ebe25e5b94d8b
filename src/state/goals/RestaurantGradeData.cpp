/*
 * Builds a grade from its table row and saves or restores its progress, which is the shared state
 * of `Goal` and nothing more, as grades have no level.
 */
#include "state/goals/RestaurantGradeData.h"

#include <utility>

#include "state/save/RecordText.h"

namespace solvarra {

RestaurantGradeData::RestaurantGradeData(int index, eRestaurantGradeType restaurantGradeType, int restaurantGradeCount,
                                         eRewardType rewardType, int rewardCount, std::string idAndroid,
                                         std::string idIPhone)
    : Goal(index, restaurantGradeCount, rewardType, rewardCount),
      m_restaurantGradeType(restaurantGradeType),
      m_restaurantGradeID_AOS(std::move(idAndroid)),
      m_restaurantGradeID_IOS(std::move(idIPhone)) {}

std::string RestaurantGradeData::ConvertDataToJsonStr() const {
    RecordWriter writer;
    WriteProgress(writer);
    return writer.Finish();
}

void RestaurantGradeData::ConvertJsonStrToData(std::string_view text) {
    // Empty text leaves the progress as it was; otherwise the index, count and both flags are all
    // replaced.
    if (!text.empty()) ReadProgress(RecordReader(text));
}

}  // namespace solvarra
