/*
 * Runs a list with two tabs whose rows are taken from a pool and rebuilt on each change of tab.
 * The rows collect their rewards themselves and report back through two callbacks: the first plays
 * the effects over the row, the second updates the tab icons and sorts the list again. While a row
 * is collecting, the popup refuses to close or to change tabs, since either would disturb a chain
 * of animations that still needs the row.
 */
#include "progression/quest/QuestPopup.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNStarEffectAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Theme.h"
#include "progression/quest/QuestPopupItem.h"
#include "state/GameManager.h"

namespace solvarra {

void QuestPopup::Awake() {
    m_questTab.button->SetOnClick({this, &QuestPopup::OnClickBtnQuest});
    m_gradeTab.button->SetOnClick({this, &QuestPopup::OnClickGrade});
}

void QuestPopup::Show() {
    TapToClosePopup::Show();
    // Set directly, because ChangeMenu returns early when the tab is already the current one and
    // would play the button sound.
    m_menuType = eMenuType::Quest;
    RefreshMenu();
    RefreshItemList();
    RefreshGoldIcons();
    m_starEffectAni->Init();
    m_effectAni->SetActive(false);
}

void QuestPopup::Close() {
    if (!IsClaiming()) TapToClosePopup::Close();
}

bool QuestPopup::IsClaiming() const {
    return std::ranges::any_of(m_itemList.Used(), &QuestPopupItem::IsClaiming);
}

// ---- The tabs

void QuestPopup::ChangeMenu(eMenuType menuType) {
    if (menuType == m_menuType || IsClaiming()) return;
    SoundManager::Instance().PlayEffect_Button();
    m_menuType = menuType;
    RefreshMenu();
    RefreshItemList();
}

void QuestPopup::Tab::Select(bool selected, Color labelColor) const {
    // An idle tab gets the same tint on its image and on the outline of its label, so the two stay
    // matched.
    const Color tint = selected ? Color::White() : ui::kIdleTabTint;
    image->SetColor(tint);
    label->SetOutlineColor(tint);
    label->SetColor(selected ? labelColor : ui::kIdleTabLabel);
}

void QuestPopup::RefreshMenu() {
    constexpr Color kQuestColor = Color::Hex(0x5C649E);
    constexpr Color kGradeColor = Color::Hex(0x5A8095);
    m_questTab.Select(m_menuType == eMenuType::Quest, kQuestColor);
    m_gradeTab.Select(m_menuType == eMenuType::RestaurantGrade, kGradeColor);
}

void QuestPopup::RefreshGoldIcons() {
    const GameManager& game = GameManager::Instance();
    // Asks the game and not the rows, as the list holds the rows of one tab while both icons must
    // be right.
    m_questTab.goldIcon->SetActive(game.CheckQuest_PossibleGetReward());
    m_gradeTab.goldIcon->SetActive(game.CheckRestaurantGrade_PossibleGetReward());
}

// ---- The list

template <class GoalType>
void QuestPopup::CreateItems(GoalType first, GoalType last) {
    for (int type = ToInt(first); type <= ToInt(last); ++type) {
        // Taken before the row is added, so `seq` is the row's index in the pool's used rows.
        // OnFinishedQuestComplete finds the row by it.
        const int seq = m_itemList.Count();
        m_itemList.Take(m_list->Content(), Format("QuestPopupItem{0:00}", seq))
            .Init(seq, static_cast<GoalType>(type), {this, &QuestPopup::OnFinishedQuestComplete},
                  {this, &QuestPopup::OnFinishedQuestCompleteAnimation});
    }
}

void QuestPopup::RefreshItemList() {
    // The old rows go back first; otherwise `seq` would not start at 0 and the list would hold
    // both tabs.
    m_itemList.ReturnAll();
    if (m_menuType == eMenuType::Quest) {
        CreateItems(eQuestType::Connect, eQuestType::PinkCat);
    } else {
        CreateItems(eRestaurantGradeType::Chick, eRestaurantGradeType::Legend);
    }
    RepositionItemList();
}

// Sorts a copy, which leaves the pool's order, and with it the meaning of `seq`, untouched. Grades
// keep the order of their enum.
std::vector<QuestPopupItem*> QuestPopup::SortedItems() const {
    std::vector<QuestPopupItem*> items = m_itemList.Used();
    if (m_menuType == eMenuType::Quest) {
        std::ranges::stable_sort(items, {}, [](const QuestPopupItem* item) {
            const bool isCollected = item->complete() && item->getRewardComplete();
            // False sorts before true: first rewards that wait, then unfinished quests, then
            // collected ones. Within a group the higher count leads, so an unfinished quest at 7
            // comes before one at 3. Equal quests keep their enum order.
            return std::tuple(isCollected, !item->complete(), -item->currCount());
        });
    }
    return items;
}

void QuestPopup::RepositionItemList() {
    const float height = ITEM_HEIGHT * static_cast<float>(m_itemList.Count());
    m_list->StopMoving();
    m_list->Content().SetSize({ITEM_WIDTH, height});
    // The rows are laid out around the middle of the content, so moving it down by half its height
    // brings its top edge to the anchor and the list starts at the first row.
    m_list->Content().SetAnchoredPosition({0, -height / 2});
    // The centre of the top row. Four rows make a height of 720 and lie at 270, 90, -90 and -270.
    float y = (height - ITEM_HEIGHT) / 2;
    for (QuestPopupItem* item : SortedItems()) {
        item->GetNode().SetLocalPosition({0, y});
        y -= ITEM_HEIGHT;
    }
}

// ---- What the rows report while a reward is collected

void QuestPopup::OnFinishedQuestComplete(int seq) {
    constexpr Vec2 kEffectInRow{-200, 0};
    SoundManager::Instance().PlayEffect(eSoundEffectType::Twinkle);
    // The effects lie above the list, whose edges would cut them off.
    const Vec2 position = m_itemList.Used()[static_cast<std::size_t>(seq)]->GetNode().ScreenPosition() + kEffectInRow;
    m_starEffectAni->GetNode().SetScreenPosition(position);
    m_starEffectAni->Init();
    m_starEffectAni->PlayStarEffectAnimation();
    m_effectAni->GetNode().SetScreenPosition(position);
    ui::PlayBurst(*m_effectAni);
}

void QuestPopup::OnFinishedQuestCompleteAnimation(int) {
    RefreshGoldIcons();
    RepositionItemList();
}

}  // namespace solvarra
