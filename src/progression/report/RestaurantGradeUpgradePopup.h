#pragma once

#include "framework/TapToClosePopup.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

class Image;
class QNLightAnimation;
class QNPaperAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;

/// Celebrates one grade that the restaurant has reached. Its reward was paid before; a tap only sends the coins flying.
class RestaurantGradeUpgradePopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;
    /// At once, without shrinking away.
    void Close() override;

    void Init(eRestaurantGradeType restaurantGradeType);
    void OnClickConfirm();

private:
    void Awake() override;
    void BuildRewardBox(Node& panel);
    void ShowReward(int gold);

    QNLightAnimation* m_lightAni = nullptr;
    QNSpriteAnimation* m_characterAni = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    Image* m_badge = nullptr;
    Label* m_title = nullptr;
    Label* m_name = nullptr;
    Button* m_btnRewardBox = nullptr;
    Node* m_iconPlus = nullptr;
    Label* m_rewardGold = nullptr;
    QNPaperAnimation* m_paperAni01 = nullptr;
    QNPaperAnimation* m_paperAni02 = nullptr;
    int m_rewardGoldValue = 0;
    bool m_isConfirmed = false;
};

}  // namespace solvarra
