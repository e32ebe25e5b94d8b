#pragma once

#include <string>
#include <string_view>

#include "state/goals/Goal.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

/// A repeatable task: its row of the quest table and the player's progress.
class QuestData : public Goal {
public:
    static constexpr int kMaxLevel = 50;

    QuestData(int index, eQuestType questType, int questCount, eRewardType rewardType, int rewardCount,
              std::string idAndroid, std::string idIPhone, std::string maxIdAndroid, std::string maxIdIPhone);

    eQuestType questType() const { return m_questType; }
    int questCount() const { return GoalCount(); }
    /// How often it has been restarted.
    int level() const { return m_level; }
    int GetRewardCount() const { return BaseReward() + m_level; }

    // The identifiers of its achievement and of the one for the top level, on Android and on iPhone.
    const std::string& QuestID_AOS() const { return m_QuestID_AOS; }
    const std::string& QuestID_IOS() const { return m_QuestID_IOS; }
    const std::string& QuestID_Max_AOS() const { return m_QuestID_Max_AOS; }
    const std::string& QuestID_Max_IOS() const { return m_QuestID_Max_IOS; }

    /// As in a new game.
    void InitData();
    /// Starts it again, one level higher.
    void ResetData();

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    eQuestType m_questType;
    std::string m_QuestID_AOS;
    std::string m_QuestID_IOS;
    std::string m_QuestID_Max_AOS;
    std::string m_QuestID_Max_IOS;
    int m_level = 0;
};

}  // namespace solvarra
