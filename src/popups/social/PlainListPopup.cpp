/*
 * Turns earned achievements or board scores into rows of picture, name and figure, and shows them
 * in one list popup. The two static entry points build the rows and pass them with their title key
 * to Open. Open shows the popup, fills it through Init and then leaves it the close callback.
 */
#include "popups/social/PlainListPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/kit/Kit.h"
#include "platform/services/Services.h"
#include "services/BoardIds.h"
#include "state/GameManager.h"

namespace solvarra {

void PlainListPopupItem::Init(const Content& content) {
    m_icon->SetSprite(ui::Art(content.art));
    m_name->SetText(content.name);
    m_figure->SetText(content.figure);
    m_tick->SetActive(content.figure.empty());
}

// Where no achievements are described, they are reported under the names of their grades and quests.
void PlainListPopup::ShowAchievements(const std::vector<std::string>& ids, Action onClosed) {
    // Ids are matched against enumerator names. One that names neither a grade nor a quest gives
    // no row, and a repeated one still gives a single row. Rows follow the order of the enums, not
    // that of the ids.
    const auto earned = [&ids](auto type) { return std::ranges::count(ids, EnumName(type)) > 0; };
    Rows rows;
    for (const eRestaurantGradeType grade : EnumValues<eRestaurantGradeType>()) {
        if (!earned(grade)) continue;
        rows.push_back({Format("Popup/QuestPopup_RestaurantGrade_{0:00}", ToInt(grade)),
                        GameManager::GetRestaurantGradeName(grade)});
    }
    for (const eQuestType quest : EnumValues<eQuestType>()) {
        if (earned(quest)) rows.push_back({"Icon/IconQuest", Localize(Format("Quest_{0}", quest))});
    }
    Open("PlainList_Achievements", rows, std::move(onClosed));
}

void PlainListPopup::ShowScores(const std::vector<BestScores>& boards, Action onClosed) {
    Rows rows;
    const auto add = [&rows](const char* art, std::string_view key, std::int64_t score) {
        // A score of zero or below gives no row, so a board without any positive score adds
        // nothing.
        if (score > 0) rows.push_back({art, Localize(key), Format("{0:n0}", score)});
    };
    for (const BestScores& best : boards) {
        // The test is on the end of the id, so whatever stands before it does not matter.
        if (best.boardId.ends_with(board::kDayCount)) {
            add("Icon/IconOpen", "PlainList_DayCount", best.allTime);
        } else {
            add("Icon/IconSun", "PlainList_BestToday", best.today);
            add("Icon/IconCalendar", "PlainList_BestWeek", best.week);
            add("Icon/IconCrown", "PlainList_BestAllTime", best.allTime);
        }
    }
    Open("PlainList_Scores", rows, std::move(onClosed));
}

void PlainListPopup::Open(std::string_view titleKey, const Rows& rows, Action onClosed) {
    auto* popup = PopupManager::Instance().Show<PlainListPopup>();
    // Without a popup there will be no closing to wait for, so the callback runs at once.
    if (!popup) return onClosed();
    popup->Init(titleKey, rows);
    popup->SetCloseCallback(std::move(onClosed));
}

void PlainListPopup::Init(std::string_view titleKey, const Rows& rows) {
    m_title->SetText(Localize(titleKey));
    m_empty->SetActive(rows.empty());

    // Rows of an earlier filling go back first, or they would stay among the new ones.
    m_items.ReturnAll();
    for (const PlainListPopupItem::Content& row : rows) m_items.Take(*m_content).Init(row);
    m_items.StackDown(*m_content, PlainListPopupItem::kHeight);
}

}  // namespace solvarra
