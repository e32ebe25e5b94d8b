/*
 * Declares the panel whose buttons act on the running game, with ready-made day figures for trying
 * out the report. The handlers reach the screens through pointers that start as null, so Build has
 * to come before the first click.
 */
#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

class GameMain;
class UIMenu;
class UIMyRestaurant;

/// The developers' panel of shortcuts. Only development builds have it, and its captions are not translated.
class UITest : public Component {
public:
    /// A day's figures, to see a report without playing the day.
    struct ReportScenario {
        // The scenarios below are filled in by position and all fields are int, so a changed order
        // would shift their figures without an error.
        int cooked;
        int sold;
        int drinks;
        int desserts;
        int sales;
        int tip;
        int previousBest;
    };

    // The figures are those before the multiplier: this one totals 40 with a multiplier of 1,
    // below its best of 60, but 160 with the default of 4.
    static constexpr ReportScenario NoScore_NoAchievement{2, 1, 0, 0, 40, 0, 60};
    static constexpr ReportScenario NewScore_NextAchievement{3, 2, 2, 2, 200, 5, 102};
    static constexpr ReportScenario NewScore_NoAchievement{2, 2, 1, 1, 150, 1, 102};
    static constexpr ReportScenario NoScore_CompleteAchievement{20, 20, 20, 20, 12100, 100, 13000};
    static constexpr ReportScenario NewScore_CompleteAchievement{24, 24, 21, 21, 14100, 100, 13000};
    static constexpr ReportScenario NewScore_NextAchievement_FirstStar{10, 10, 8, 5, 2000, 10, 1500};

    void Build(Node& root, GameMain& gameMain, UIMyRestaurant& myRestaurant, UIMenu& menu);

    /// Closing this report does not lead to the next day.
    static void ShowReport(const ReportScenario& scenario, int multiplier = 4);

private:
    void BuildLeftGroup(Node& group);
    void BuildRightGroup(Node& group);

    void OnClickOpenGroup();
    void OnClickAddGold();
    void OnClickEndTime();
    void OnClickAddDay();
    void OnClickAddWeek();
    void OnClickAddMonth();
    void ShowNewDay();
    void OnClickReport();
    void OnClickFinishUpgrade();
    void OnClickTutorialPopup();
    static void AddSales(int sales);
    void OnClickReward();
    void OnClickTutorialEnd();
    void OnClickAddFoodMaterial();
    void OnClickAddFood();
    void OnClickAddDrink();
    void OnClickAddDessert();
    void OnClickClear();
    void OnClickUpgrade();
    void OnClickCall();
    void OnClickRefreshFloor();
    void OnClickRanking();

    // The panel does not own these objects; they have to outlive it.
    GameMain* m_gameMain = nullptr;
    UIMyRestaurant* m_myRestaurant = nullptr;
    UIMenu* m_UIMenu = nullptr;
    Node* m_leftGroup = nullptr;
    Node* m_rightGroup = nullptr;
    // The first click opens the groups, so they should start out hidden.
    bool m_isOpenGroup = false;
};

}  // namespace solvarra
