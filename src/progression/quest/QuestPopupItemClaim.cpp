/*
 * Carries a claim from the tap to the last coin as a chain in which each step starts the next:
 * stamp, text, the cat's remark, coins, end. The reward is booked and saved before the first
 * animation, so the rest is show. Each way through the chain has to end in OnFinishedAllAnimation,
 * which clears `m_isClaiming`; until then the popup can neither close nor change tabs.
 */
#include "engine/core/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "progression/Flourish.h"
#include "progression/quest/QuestPopupItem.h"
#include "state/GameManager.h"

namespace solvarra {

void QuestPopupItem::OnClickGetReward() {
    constexpr float kStampSeconds = 0.15F;
    Goal* record = FindRecord("OnClickGetReward");
    // Asks the record, not the row's copies, so a second tap after SetRewardComplete pays nothing.
    if (!record || !record->IsRewardWaiting()) return;

    GameManager& game = GameManager::Instance();
    SoundManager::Instance().PlayEffect_Button();
    game.AddGold(m_tempRewardCount);
    record->SetRewardComplete();
    // A grade is reported later, by the Refresh that follows the remark.
    if (IsQuest()) ReportAchievements();
    game.reportData().AddQuestCount();
    game.SaveData_ToLocal();

    m_isClaiming = true;
    Flourish::Thump();
    // The row is changed by hand here. Refresh would show the finished text at once and leave
    // nothing to animate.
    m_btnGet->SetActive(false);
    m_completeGroup->SetActive(true);
    m_completeBox->PlayAppearAnimation();
    Flourish::Pop(*m_completeIconAni);
    m_completeText->SetText("");
    m_pending.After(kStampSeconds, [this] { PlayEffectAnimation(); });
}

void QuestPopupItem::PlayEffectAnimation() {
    const bool isKorean = LocalizeManager::Instance().currLanguage() == eLanguageType::Korean;
    SoundManager::Instance().PlayEffect(eSoundEffectType::Title_CatMeow);
    m_completeTextAni->PlayTextAnimation(CompleteText(), isKorean ? 0.3F : 0.8F);
    m_completeTextAni->SetOnFinishedCallback({this, &QuestPopupItem::OnFinisehdAnimation});
    // Lets the popup play its stars and burst over this row while the text appears.
    m_onFinishedPurchaseCallback.RunOnce(m_seq);
}

void QuestPopupItem::OnFinisehdAnimation() {
    // The cat has nothing new to say about a quest that it has seen done twice.
    constexpr int kLastLevelWithRemark = 1;
    SoundManager::Instance().StartEffect_Talk();
    SoundManager::Instance().PlayEffect(eSoundEffectType::QuestReward);

    // Quests at level 0 or 1 get a remark, those from level 2 on do not; grades get one at any
    // level.
    const bool hasRemark = !IsQuest() || m_questLevel <= kLastLevelWithRemark;
    auto* bubble = hasRemark ? PopupManager::Instance().Show<CharacterMessagePopup>() : nullptr;
    // With no bubble there is no close callback to wait for, so the next step is called directly.
    if (!bubble) {
        OnFinishedCompleteMessage();
        return;
    }
    bubble->Init(Localize(IsQuest() ? Format("Quest_{0}_Desc", m_questType)
                                    : Format("RestaurantGrade_{0}_Desc", m_restaurantGradeType)),
                 eCharacterMessageType::HeartTalking);
    bubble->PlayAppearAnimation();
    bubble->SetCloseCallback({this, &QuestPopupItem::OnFinishedCompleteMessage});
}

void QuestPopupItem::OnFinishedCompleteMessage() {
    SoundManager::Instance().StopEffect_Talk();
    // Brings the row's copies up to date, so that it counts as collected when the popup sorts the
    // list at the end of the claim.
    Refresh();
    // A reward of 0 skips the coins and goes straight to the end.
    auto* coins = m_tempRewardCount > 0 ? PopupManager::Instance().Show<RewardEffectPopup>() : nullptr;
    if (!coins) {
        OnFinishedAllAnimation();
        return;
    }
    coins->Init(m_tempRewardType, m_tempRewardCount);
    coins->SetCloseCallback({this, &QuestPopupItem::OnFinishedAllAnimation});
}

void QuestPopupItem::OnFinishedAllAnimation() {
    // Cleared before the callback, so the popup is free again by the time it hears of the end.
    m_isClaiming = false;
    // The list is sorted while the row still counts as collected, so a restarted quest waits at its end.
    m_onFinishedAnimationCallback.RunOnce(m_seq);
    if (!FindRecord("OnFinishedAllAnimation")) return;

    // The daily visit starts again only with the next real day.
    if (IsQuest() && m_questType != eQuestType::Connect) {
        GameManager& game = GameManager::Instance();
        game.GetQuestData(m_questType)->ResetData();
        game.SaveData_ToLocal();
    }
    // A quest that was reset appears with its new goal, in the place that the sorting has just
    // given it. Other rows are redrawn as collected.
    Refresh();
}

}  // namespace solvarra
