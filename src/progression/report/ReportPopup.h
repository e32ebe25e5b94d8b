#pragma once

#include <array>

#include "engine/scene/Routine.h"
#include "framework/PopupBase.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

class Button;
class Image;
class Label;
class QNLightAnimation;
class QNMoveAnimation;
class QNPaperAnimation;
class QNScaleAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;
class QNStarEffectAnimation;
class QNTweenAnimation;
class ReportCountRow;
class ReportRow;

/// The end of the day: tallies what was cooked and sold, doubles and quadruples the takings, and marks a record and a
/// new grade. It only shows; the gold was paid before it opened. Nothing but its Confirm button closes it.
class ReportPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;
    void Close() override;

    /// Reads all of today's figures at once, so the calendar may move on as soon as it returns.
    void Init(eRestaurantGradeType prevRestaurantGradeType, int totalSales, int prevHighTotalSales);

    void OnClickConfirm();
    void OnClickShare();

private:
    static constexpr Vec2 kFromTitlePos{0, 1000};
    static constexpr Vec2 kToTitlePos{0, 600};
    static constexpr Vec2 kFromPos{-1760, 50};
    static constexpr Vec2 kToPos{0, 50};
    static constexpr Vec2 kContentStart{0, -530};
    static constexpr Vec2 kSharePos{-170, -550};
    static constexpr Vec2 kConfirmPos{170, -550};

    struct DayFigures {
        int cooked = 0;
        int soldFood = 0;
        int soldDrinks = 0;
        int soldDesserts = 0;
        int sales = 0;
        int tips = 0;
        /// Sales and tips together.
        int result = 0;
    };

    /// A button, and the shade that lies over it while it is locked.
    struct LockableButton {
        Button* button = nullptr;
        Node* block = nullptr;

        void Set(bool shown, bool locked) const;
    };

    // ReportLayout.cpp
    void BuildTitle(Node& root);
    void BuildRows();
    void BuildBadges();
    void BuildStamp(Node& root);
    void BuildButtons(Node& root);

    // ReportPopup.cpp
    void Awake() override;
    void ShowGrade(eRestaurantGradeType grade);
    void Init_Confirm();
    void PrepareCountRows();
    void PrepareGoldRows();
    void ShowButtons();
    void DisableButtons();
    void DisableButtons_ONLYTouch();
    void PlayCompleteAnimation();
    void OnFinishedCompleteIconAni();
    void OnFinishedCompleteAnimation();
    void ShowRewardEffectPopup();
    void OnClickClose();
    void StopCelebrating();

    // ReportPopupTally.cpp. Each of the routines starts the next.
    Routine PlayAppearAnimation();
    Routine TallyTakings();
    Routine MultiplyTakings();
    Routine Celebrate();
    void ScrollUp(float distance);
    bool CheckRestaurantGradeUpgrade(eRestaurantGradeType& currentRestaurantGradeType, int& currTargetValue,
                                     int& nextTargetValue) const;

    QNLightAnimation* m_lightAni = nullptr;
    QNMoveAnimation* m_titleGroupMoveAni = nullptr;
    QNScaleAnimation* m_titleScaleAni = nullptr;
    Label* m_title = nullptr;
    Image* m_titleBadge = nullptr;
    QNMoveAnimation* m_backgroundGroupMoveAni = nullptr;
    QNMoveAnimation* m_contentMoveAni = nullptr;
    Node* m_group = nullptr;

    /// Dishes cooked, sold and thrown away, then drinks and desserts sold.
    std::array<ReportCountRow*, 5> m_countRows{};
    Node* m_line01 = nullptr;
    ReportRow* m_foodSale = nullptr;
    ReportRow* m_foodTip = nullptr;
    Node* m_line02 = nullptr;
    ReportRow* m_target = nullptr;
    QNSpriteAnimation* m_targetEffectAni = nullptr;
    ReportRow* m_resultSales = nullptr;
    QNSpriteAnimation* m_resultSalesEffectAni = nullptr;
    ReportRow* m_doubleSales = nullptr;
    ReportRow* m_quadrupleSales = nullptr;
    QNTweenAnimation* m_payoutSceneAni = nullptr;
    /// The cat beside the payout: glad of gold, and flustered without.
    QNSpriteAnimation* m_characterAni = nullptr;
    Node* m_treasure = nullptr;

    QNScaleAnimation* m_highScoreGroupAni = nullptr;
    QNScaleAnimation* m_targetSuccessGroupAni = nullptr;
    QNSpriteAnimation* m_targetSuccessEffectAni = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;

    Node* m_completeGroup = nullptr;
    QNTweenAnimation* m_completeIconAni = nullptr;
    QNStarEffectAnimation* m_starEffectAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;
    QNPaperAnimation* m_paperAni01 = nullptr;
    QNPaperAnimation* m_paperAni02 = nullptr;

    LockableButton m_btnConfirm;
    Label* m_btnConfirmLabel = nullptr;
    Label* m_btnConfirmGold = nullptr;
    LockableButton m_btnShare;

    DayFigures m_day;
    /// The day's payout.
    int m_gold = 0;
    /// The total that earns the next grade.
    int m_targetValue = 0;
    int m_totalSalesValue = 0;
    int m_prevHighTotalSalesValue = 0;
    eRestaurantGradeType m_prevRestaurantGradeType = eRestaurantGradeType::None;
    bool m_checkLastRestaurantGrade = false;
};

}  // namespace solvarra
