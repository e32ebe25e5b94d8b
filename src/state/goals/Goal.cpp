/*
 * Keeps the progress of a goal: `AddCount` turns a step into a new total for `SetCount`, which
 * caps it and decides completion, while the reward flag is set apart from both.
 */
#include "state/goals/Goal.h"

#include <algorithm>

#include "state/Saturate.h"
#include "state/save/RecordText.h"

namespace solvarra {

void Goal::AddCount(int value) {
    SetCount(SaturatingAdd(m_currCount, value));
}

void Goal::SetCount(int value) {
    if (m_complete) return;
    // With a goal of 10, a value of 12 is stored as 10 and completes it; 7 stays 7.
    m_currCount = std::min(value, m_goalCount);
    m_complete = value >= m_goalCount;
}

void Goal::ClearProgress() {
    m_currCount = 0;
    m_complete = false;
    m_getRewardComplete = false;
}

void Goal::WriteProgress(RecordWriter& writer) const {
    writer.Int("index", m_index)
        .Int("currCount", m_currCount)
        .Flag("complete", m_complete)
        .Flag("getRewardComplete", m_getRewardComplete);
}

void Goal::ReadProgress(const RecordReader& reader) {
    m_index = reader.Int("index");
    m_currCount = reader.Int("currCount", 0, INT_MAX);
    m_complete = reader.Flag("complete");
    m_getRewardComplete = reader.Flag("getRewardComplete");
}

}  // namespace solvarra
