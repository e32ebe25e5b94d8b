/*
 * Draws one row of the quest list from the game's record of a quest or a grade. Init stores which
 * of the two it is and ends in Refresh, which copies the record into the row and passes on to
 * RefreshQuest or RefreshGrade; both hand their texts to ShowState and then start the picture. The
 * copies are what the popup sorts by and what the claim pays out, so they stay as they were drawn
 * until the next Refresh.
 */
#include "progression/quest/QuestPopupItem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "framework/kit/Kit.h"
#include "progression/quest/QuestPicture.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

/// What sets the rows of the two tabs apart.
struct RowLook {
    Color box;
    Color desc;
    std::string_view coverIcon;
};

constexpr RowLook kQuestLook{Color::Hex(0xF6FFE8), Color::Hex(0x6B805C), "Popup/QuestPopup_IconQuest"};
constexpr RowLook kGradeLook{Color::Hex(0xEDF8FF), Color::Hex(0x5D7D91), "Popup/QuestPopup_IconRestaurantGrade"};

constexpr float kDescWidth = 470;

}  // namespace

void QuestPopupItem::Awake() {
    m_btnGet->SetOnClick({this, &QuestPopupItem::OnClickGetReward});
}

void QuestPopupItem::Init(int seq, eQuestType type, OnFinishedPurchaseCallback onPurchase,
                          OnFinishedAnimationCallback onFinished) {
    m_questType = type;
    // Clearing the other type matters because rows are reused, and IsQuest decides by
    // `m_questType` alone.
    m_restaurantGradeType = eRestaurantGradeType::None;
    Begin(seq, std::move(onPurchase), std::move(onFinished));
}

void QuestPopupItem::Init(int seq, eRestaurantGradeType type, OnFinishedPurchaseCallback onPurchase,
                          OnFinishedAnimationCallback onFinished) {
    m_questType = eQuestType::None;
    m_restaurantGradeType = type;
    Begin(seq, std::move(onPurchase), std::move(onFinished));
}

void QuestPopupItem::Begin(int seq, OnFinishedPurchaseCallback onPurchase, OnFinishedAnimationCallback onFinished) {
    m_seq = seq;
    m_onFinishedPurchaseCallback = std::move(onPurchase);
    m_onFinishedAnimationCallback = std::move(onFinished);
    // Comes last, since drawing reads the fields that were set before it.
    Refresh();
}

Goal* QuestPopupItem::FindRecord(std::string_view caller) const {
    GameManager& game = GameManager::Instance();
    Goal* record = IsQuest() ? static_cast<Goal*>(game.GetQuestData(m_questType))
                             : game.GetRestaurantGradeData(m_restaurantGradeType);
    if (!record) {
        Log::Error("QuestPopupItem:: {0} - data is null. type: {1}", caller,
                   IsQuest() ? EnumName(m_questType) : EnumName(m_restaurantGradeType));
    }
    return record;
}

void QuestPopupItem::Refresh() {
    const Goal* record = FindRecord("Init");
    // Without a record the row keeps what it showed before. The two methods below look the record
    // up again and rely on this check.
    if (!record) return;
    m_currCount = record->currCount();
    m_complete = record->complete();
    m_getRewardComplete = record->getRewardComplete();
    m_tempRewardType = record->rewardType();

    if (IsQuest()) {
        RefreshQuest();
    } else {
        RefreshGrade();
    }
    if (m_getRewardComplete) {
        // Has to follow the drawing, which has just started the picture's animations. A collected
        // row stands still.
        m_picture->Freeze();
        ReportAchievements();
    }
}

void QuestPopupItem::RefreshQuest() {
    const QuestData& quest = *GameManager::Instance().GetQuestData(m_questType);
    m_questLevel = quest.level();
    // Set before the text is made, because WithProgress reads it.
    m_maxCount = quest.questCount();
    m_tempRewardCount = quest.GetRewardCount();

    std::string name = Localize(Format("Quest_{0}", m_questType));
    // A quest above level 0 has its level worked into the name. A collected one loses the progress
    // after it.
    if (m_questLevel > 0) name = Format(Localize("Quest_NameLevel"), m_questLevel, name);
    ShowState(m_getRewardComplete ? name : WithProgress(name, m_currCount), kDescWidth, 80);
    m_picture->ShowQuest(m_questType);
}

void QuestPopupItem::RefreshGrade() {
    const GameManager& game = GameManager::Instance();
    const RestaurantGradeData& grade = *game.GetRestaurantGradeData(m_restaurantGradeType);
    m_maxCount = grade.restaurantGradeCount();
    m_tempRewardCount = grade.rewardCount();

    // What the grades beyond the next one take is a secret.
    const int next = ToInt(game.GetRestaurantGradeType(game.reportData().highTotalSales())) + 1;
    // If the best sales so far reach the second grade, the third is next and shows its numbers,
    // while the fourth shows its name alone. A grade that is complete or collected is not hidden,
    // wherever it stands.
    const bool isFarOff = !m_getRewardComplete && !m_complete && ToInt(m_restaurantGradeType) != next;
    const std::string name = GameManager::GetRestaurantGradeName(m_restaurantGradeType);
    const float rewardX = m_restaurantGradeType == eRestaurantGradeType::Chick ? 80 : 70;
    if (isFarOff) {
        ShowState(name, 400, rewardX);
        // Must come after ShowState, which turns the bar on for any row that is not complete.
        m_progress->GetNode().Parent()->SetActive(false);
    } else {
        // A collected grade shows its full count, whatever the record's current count is.
        ShowState(WithProgress(name, m_getRewardComplete ? m_maxCount : m_currCount), kDescWidth, rewardX);
    }
    m_picture->ShowGrade(m_restaurantGradeType, isFarOff ? -200 : -250);
}

// Lays the row out for one of three states: in progress with a bar, waiting with the button, or
// collected with the cover. `descWidth` and `rewardX` have no effect while a reward is waiting, as
// the button then dictates the layout.
void QuestPopupItem::ShowState(const std::string& desc, float descWidth, float rewardX) {
    const RowLook& look = IsQuest() ? kQuestLook : kGradeLook;
    const bool isWaiting = m_complete && !m_getRewardComplete;
    m_boxImg->SetColor(look.box);

    // The texts make room for the button.
    m_desc->SetText(desc);
    m_desc->SetColor(look.desc);
    m_desc->GetNode().SetLocalPosition({isWaiting ? -15.0F : 65.0F, 25});
    m_desc->GetNode().SetSize({isWaiting ? 330 : descWidth, 80});
    m_rewardGroup->SetLocalPosition({isWaiting ? 0 : rewardX, -35});
    m_rewardIcon->SetSprite(ui::Art(Format("Icon/Icon{0}", m_tempRewardType)));
    m_rewardText->SetText(Format("{0:n0}", m_tempRewardCount));
    m_btnGet->SetActive(isWaiting);

    m_progress->GetNode().Parent()->SetActive(!m_complete && !m_getRewardComplete);
    // The lower bound of 1 keeps a goal with a count of 0 from dividing by zero.
    m_progress->SetFillAmount(static_cast<float>(m_currCount) / static_cast<float>(std::max(1, m_maxCount)));

    m_completeGroup->SetActive(m_getRewardComplete);
    m_completeIcon->SetSprite(ui::Art(look.coverIcon));
    m_completeText->SetText(CompleteText());
}

// A count of 3 with a maximum of 10 gives "name (3/10)".
std::string QuestPopupItem::WithProgress(const std::string& name, int count) const {
    return Format("{0} ({1:n0}/{2:n0})", name, count, m_maxCount);
}

// Shared with the claim, so the text that is animated there is the same one that the next redraw
// puts in place.
std::string QuestPopupItem::CompleteText() const {
    return Localize(IsQuest() ? "Quest_Complete" : "RestaurantGrade_Complete");
}

// Works from the level of the last drawing. It runs on each redraw of a collected row as well as
// on the claim of a quest, so one achievement can be reported more than once. A quest at the
// highest level reports that in addition to the first achievement, if both limits are met.
void QuestPopupItem::ReportAchievements() const {
    constexpr int kAchievementLevel = 10;
    PluginManager& services = PluginManager::Instance();
    if (!IsQuest()) {
        services.ReportAchievement(m_restaurantGradeType);
        return;
    }
    if (m_questLevel >= kAchievementLevel) services.ReportAchievement(m_questType);
    if (m_questLevel >= QuestData::kMaxLevel) services.ReportAchievement_Max(m_questType);
}

}  // namespace solvarra
