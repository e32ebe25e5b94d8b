/*
 * Shows the first chairs up to the number bought and answers where the last and the next one
 * stand. RefreshChairList has to run after the count changes, since it also shifts the first pair,
 * and position queries read the nodes as they are.
 */
#include "floor/furniture/UIMyRestaurantChairGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "state/GameManager.h"

namespace solvarra {

void UIMyRestaurantChairGroup::RefreshChairList() {
    const int chairCount = GameManager::Instance().chairCount();
    // With 3 chairs, seq 0, 1 and 2 pass the test and the other five are hidden.
    for (int seq = 0; UIMyRestaurantChair * chair : m_chairArr) chair->SetActive(seq++ < chairCount);
    RefreshChairPos();
}

void UIMyRestaurantChairGroup::RefreshChairPos() {
    // The first pair moves up to make room for the second.
    const int y = GameManager::Instance().chairCount() > 2 ? 310 : 265;
    m_chairArr[0]->GetNode().SetLocalPosition({-105, y});
    m_chairArr[1]->GetNode().SetLocalPosition({105, y});
}

UIMyRestaurantChair* UIMyRestaurantChairGroup::GetChair(int chairSeq) const {
    if (chairSeq >= 0 && chairSeq < kChairCount) return m_chairArr[static_cast<std::size_t>(chairSeq)];
    Log::Warning("UIMyRestaurantChairGroup:: GetChair - chairSeq is out of range. chairSeq : {0}", chairSeq);
    return nullptr;
}

Vec2 UIMyRestaurantChairGroup::GetLastChairPosition() const {
    return GetChairPosition(GameManager::Instance().chairCount() - 1, "GetLastChairPosition");
}

Vec2 UIMyRestaurantChairGroup::GetNextChairPosition() const {
    // The count is the next free index; with all 8 bought it is out of range, and the result is
    // the origin with warnings.
    return GetChairPosition(GameManager::Instance().chairCount(), "GetNextChairPosition");
}

Vec2 UIMyRestaurantChairGroup::GetChairPosition(int chairSeq, std::string_view operation) const {
    if (const UIMyRestaurantChair* chair = GetChair(chairSeq)) return chair->GetNode().LocalPosition();
    Log::Warning("UIMyRestaurantChairGroup:: {0} - chair is null. count : {1}", operation, chairSeq);
    return {};
}

}  // namespace solvarra
