/*
 * Shows one leaderboard at a time and switches between them by tab. Show picks the first tab
 * through OnClickTab, the same path that a tap takes. That method stores the choice in m_menuType,
 * from which the three refresh methods then redraw the tabs, the player's own row and the list.
 */
#include "popups/social/RankingPopup.h"

#include "engine/core/Format.h"
#include "engine/widgets/ScrollView.h"
#include "framework/SoundManager.h"
#include "framework/kit/Kit.h"
#include "platform/Platform.h"
#include "services/PluginManager.h"

namespace solvarra {
namespace {

/// The iPhone shows the day and the week only on its own screen.
bool HasOnlyAllTime() {
    return Platform::Instance().Kind() == PlatformKind::IPhone;
}

}  // namespace

void RankingPopup::Show() {
    TapToClosePopup::Show();
    // Clearing the choice makes the next call count as a change. Otherwise a popup shown again on
    // the same tab would keep its old rows.
    m_menuType = eRankingType::None;
    OnClickTab(HasOnlyAllTime() ? eRankingType::AllTime : eRankingType::Day);
}

void RankingPopup::OnClickTab(eRankingType type) {
    // This returns before the choice is stored, so the all-time tab stays chosen behind the
    // platform's own screen.
    if (type != eRankingType::AllTime && HasOnlyAllTime()) return PluginManager::Instance().ShowRanking();
    // A tap on the tab already chosen ends here, without sound or redrawing.
    if (std::exchange(m_menuType, type) == type) return;
    SoundManager::Instance().PlayEffect_Button();
    RefreshMenu();
    RefreshMyRanking();
    RefreshGroup();
}

void RankingPopup::RefreshMenu() {
    for (const Tab& tab : m_tabs) {
        const bool chosen = tab.type == m_menuType;
        tab.face->SetSprite(chosen ? tab.chosenFace : ui::ButtonArt(ui::Tone::Cream));
        tab.face->SetColor(chosen ? Color::White() : ui::kIdleTabTint);
        tab.label->SetColor(chosen ? tab.color : ui::kIdleTabLabel);
        tab.label->SetOutlineColor(chosen ? Color::White() : ui::kIdleTabTint);
    }
}

void RankingPopup::RefreshMyRanking() {
    const RankingData* mine = PluginManager::Instance().myRankingData(m_menuType);
    // Rank and score must both be 0 to count as no result. Rank 0 with a score of 50 is still
    // shown as data.
    if (mine && (mine->rank() != 0 || mine->score() != 0)) {
        m_myRanking->Init_MyRanking(*mine);
    } else {
        m_myRanking->SetDefaultData();
    }
}

void RankingPopup::RefreshGroup() {
    const PluginManager& services = PluginManager::Instance();
    const int count = services.GetLeaderBoardCount(m_menuType);
    Node& content = m_list->Content();
    m_itemList.ReturnAll();
    for (int seq = 0; seq < count; ++seq) {
        m_itemList.Take(content, Format("Row{0}", seq)).Init(seq, *services.GetLeaderBoardData(m_menuType, seq));
    }
    m_itemList.StackDown(content, RankingPopupItem::ITEM_HEIGHT, kListHeight);
    // The list may still be gliding from a swipe on the previous board.
    m_list->StopMoving();
    m_empty->SetActive(count == 0);
}

}  // namespace solvarra
