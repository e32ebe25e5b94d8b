/*
 * Shows as many tables as the restaurant has and hands them out by number, counted from 0.
 */
#include "floor/furniture/UIMyRestaurantTableGroup.h"

#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "state/GameManager.h"

namespace solvarra {

void UIMyRestaurantTableGroup::Init() {
    const int tableCount = GameManager::Instance().GetTableCount();
    // With a table count of 2, tables 0 and 1 show and 2 and 3 hide. The loop stays within the
    // array, so GetTable cannot return null here.
    for (int seq = 0; seq < std::ssize(m_tableArr); ++seq) GetTable(seq)->SetActive(seq < tableCount);
}

UIMyRestaurantTable* UIMyRestaurantTableGroup::GetTable(int tableSeq) const {
    if (tableSeq >= 0 && tableSeq < std::ssize(m_tableArr)) return m_tableArr[static_cast<std::size_t>(tableSeq)];
    Log::Warning("UIMyRestaurantTableGroup:: GetTable - tableSeq is out of range. tableSeq : {0}", tableSeq);
    return nullptr;
}

}  // namespace solvarra
