#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"
#include "state/goals/GoalTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class Goal;
class Image;
class Label;
class QNFadeAnimation;
class QNTweenAnimation;
class QuestPicture;

/// One quest or one grade in the list, and the collecting of its reward.
class QuestPopupItem : public Component {
public:
    // Both take the row's seq, and run once: when the stamp has landed, and when the coins have.
    using OnFinishedPurchaseCallback = Callback<int>;
    using OnFinishedAnimationCallback = Callback<int>;

    void Build(Node& root);

    void Init(int seq, eQuestType type, OnFinishedPurchaseCallback onPurchase, OnFinishedAnimationCallback onFinished);
    void Init(int seq, eRestaurantGradeType type, OnFinishedPurchaseCallback onPurchase,
              OnFinishedAnimationCallback onFinished);

    // As they were when the row was last drawn.
    int currCount() const { return m_currCount; }
    bool complete() const { return m_complete; }
    bool getRewardComplete() const { return m_getRewardComplete; }

    /// From the tap on the button until the last coin has landed.
    bool IsClaiming() const { return m_isClaiming; }
    void OnClickGetReward();

private:
    // QuestPopupItem.cpp
    void Awake() override;
    void Begin(int seq, OnFinishedPurchaseCallback onPurchase, OnFinishedAnimationCallback onFinished);
    bool IsQuest() const { return m_questType != eQuestType::None; }
    /// Null, with an error in the name of `caller`, if the game has no such quest or grade.
    Goal* FindRecord(std::string_view caller) const;
    /// Draws the row from the game's state.
    void Refresh();
    void RefreshQuest();
    void RefreshGrade();
    void ShowState(const std::string& desc, float descWidth, float rewardX);
    std::string WithProgress(const std::string& name, int count) const;
    std::string CompleteText() const;
    void ReportAchievements() const;

    // QuestPopupItemClaim.cpp
    void PlayEffectAnimation();
    void OnFinisehdAnimation();
    void OnFinishedCompleteMessage();
    void OnFinishedAllAnimation();

    Image* m_boxImg = nullptr;
    QuestPicture* m_picture = nullptr;
    Label* m_desc = nullptr;
    Image* m_progress = nullptr;
    Node* m_rewardGroup = nullptr;
    Image* m_rewardIcon = nullptr;
    Label* m_rewardText = nullptr;
    Button* m_btnGet = nullptr;
    Node* m_completeGroup = nullptr;
    QNFadeAnimation* m_completeBox = nullptr;
    Image* m_completeIcon = nullptr;
    QNTweenAnimation* m_completeIconAni = nullptr;
    Label* m_completeText = nullptr;
    QNTweenAnimation* m_completeTextAni = nullptr;

    OnFinishedPurchaseCallback m_onFinishedPurchaseCallback;
    OnFinishedAnimationCallback m_onFinishedAnimationCallback;
    PendingActions m_pending;
    bool m_isClaiming = false;

    int m_seq = 0;
    /// One of the two is None.
    eQuestType m_questType = eQuestType::None;
    eRestaurantGradeType m_restaurantGradeType = eRestaurantGradeType::None;
    int m_questLevel = 0;
    int m_currCount = 0;
    int m_maxCount = 0;
    bool m_complete = false;
    bool m_getRewardComplete = false;
    eRewardType m_tempRewardType = eRewardType::None;
    int m_tempRewardCount = 0;
};

}  // namespace solvarra
