#pragma once

#include "state/items/ItemTypes.h"

namespace solvarra {

class RecordReader;
class RecordWriter;

/// What quests and grades have in common: a count to reach and a reward to take.
class Goal {
public:
    eRewardType rewardType() const { return m_rewardType; }
    int currCount() const { return m_currCount; }
    bool complete() const { return m_complete; }
    bool getRewardComplete() const { return m_getRewardComplete; }
    bool IsRewardWaiting() const { return m_complete && !m_getRewardComplete; }

    // The count stops at the goal, and a complete goal ignores both.
    void AddCount(int value);
    void SetCount(int value);

    void SetRewardComplete() { m_getRewardComplete = true; }

protected:
    Goal(int index, int goalCount, eRewardType rewardType, int rewardCount)
        : m_index(index), m_goalCount(goalCount), m_rewardType(rewardType), m_rewardCount(rewardCount) {}

    int GoalCount() const { return m_goalCount; }
    int BaseReward() const { return m_rewardCount; }
    void ClearProgress();
    void WriteProgress(RecordWriter& writer) const;
    void ReadProgress(const RecordReader& reader);

private:
    int m_index;
    int m_goalCount;
    eRewardType m_rewardType;
    int m_rewardCount;
    int m_currCount = 0;
    bool m_complete = false;
    bool m_getRewardComplete = false;
};

}  // namespace solvarra
