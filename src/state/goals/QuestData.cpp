/*
 * Adds a level to the shared progress of a goal, restarts the quest and turns its state into text
 * and back. Only the progress and the level are written; the identifiers come from the
 * constructor.
 */
#include "state/goals/QuestData.h"

#include <algorithm>

#include "state/save/RecordText.h"

namespace solvarra {

QuestData::QuestData(int index, eQuestType questType, int questCount, eRewardType rewardType, int rewardCount,
                     std::string idAndroid, std::string idIPhone, std::string maxIdAndroid, std::string maxIdIPhone)
    : Goal(index, questCount, rewardType, rewardCount),
      m_questType(questType),
      m_QuestID_AOS(std::move(idAndroid)),
      m_QuestID_IOS(std::move(idIPhone)),
      m_QuestID_Max_AOS(std::move(maxIdAndroid)),
      m_QuestID_Max_IOS(std::move(maxIdIPhone)) {}

void QuestData::InitData() {
    ClearProgress();
    m_level = 0;
}

void QuestData::ResetData() {
    ClearProgress();
    // Level 49 becomes 50, and 50 stays 50. The reward grows by one with each level, so the cap
    // limits it too.
    m_level = std::min(m_level + 1, kMaxLevel);
}

std::string QuestData::ConvertDataToJsonStr() const {
    RecordWriter writer;
    WriteProgress(writer);
    return writer.Int("level", m_level).Finish();
}

void QuestData::ConvertJsonStrToData(std::string_view text) {
    // Empty text keeps the present progress and level.
    if (text.empty()) return;
    const RecordReader reader(text);
    ReadProgress(reader);
    m_level = reader.Int("level", 0, kMaxLevel);
}

}  // namespace solvarra
