/*
 * Keeps one tab's rows sorted, placed and scrolled. The rows refresh themselves first, then
 * m_sortList is rebuilt from m_itemList, and positions are dealt out from the top in that order.
 * Pointing a row out searches the sorted list, so it comes last.
 */
#include "progression/upgrade/UpgradePopupGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "framework/QNTimerController.h"
#include "framework/anim/QNMoveAnimation.h"

namespace solvarra {

void UpgradePopupGroup::Init(eUpgradeType highlightType) {
    for (UpgradePopupItem* item : m_itemList) item->Init();
    SetSortList();
    RefreshItemPosition();
    m_list->StopMoving();
    // The content's middle rests half its height below the list's top edge, which brings the first
    // row back into view.
    m_list->Content().SetAnchoredPosition({0, -Height() / 2});
    RefreshHighLight(highlightType);
}

void UpgradePopupGroup::RefreshItemList() {
    SetSortList();
    RefreshItemPosition();
    for (UpgradePopupItem* item : m_itemList) item->RefreshDialogBox();
}

void UpgradePopupGroup::SetSortList() {
    m_sortList = m_itemList;
    // False sorts before true, so finished rows go last, and their equal keys keep them in type
    // order. Prices 300, finished, 100 become 100, 300, finished.
    std::ranges::stable_sort(m_sortList, {}, [](const UpgradePopupItem* item) {
        return item->IsFinished() ? std::pair(true, 0) : std::pair(false, item->price());
    });
}

void UpgradePopupGroup::RefreshItemPosition() {
    float y = m_top;
    for (UpgradePopupItem* item : m_sortList) {
        item->GetNode().SetLocalPosition({0, y});
        y -= ITEM_HEIGHT;
    }
}

void UpgradePopupGroup::RefreshHighLight(eUpgradeType type) {
    constexpr int kRowsInView = 2;
    constexpr float kScrollDelay = 0.1F;
    constexpr float kScrollSeconds = 0.2F;

    const auto found = std::ranges::find(m_sortList, type, &UpgradePopupItem::itemType);
    if (found == m_sortList.end() || (*found)->IsFinished()) return;
    const Action pulse{*found, &UpgradePopupItem::PlayHighLightAnimation};
    // The first two rows give a negative number and pulse without scrolling, while the third gives
    // 0.
    const auto rowsBelowView = static_cast<float>(found - m_sortList.begin() - kRowsInView);
    if (rowsBelowView < 0) return pulse();

    // For the third row, this is 142.5 + 175 = 317.5 above the resting place of -Height() / 2, and
    // each further row adds 285.
    const float y = (ITEM_HEIGHT - Height()) / 2 + ITEM_HEIGHT * rowsBelowView + 175;
    const auto scroll = [this, y, pulse] {
        // The tab or the popup may have been hidden during the delay.
        if (!IsActiveInHierarchy()) return;
        // The content hangs from the list's top edge, which is also the list's pivot.
        m_contentMoveAni->Init(m_list->Content().LocalPosition(), {0, y}, kScrollSeconds, kScrollSeconds);
        m_contentMoveAni->PlayAnimation(pulse);
    };
    QNTimerController::Instance().PlayTimerAnimation(kScrollDelay, {this, scroll});
}

}  // namespace solvarra
