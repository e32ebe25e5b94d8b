#pragma once

#include "engine/scene/Component.h"
#include "framework/MessageManager.h"
#include "state/goals/GoalTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Badge;
class Button;
class Label;
class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNNumberTextAnimation;
class QNScaleAnimation;
class QNScaleBounceAnimation;
class UIMenuDay;
class UIMenuDayTime;
class UIMenuFingerController;
class UIMenuMyRestaurant;
class UIMenuSolvarra;
class UIMenuUseGold;

/// What stands above the restaurant, the market and the kitchen all day: grade, gold, day and business hours, the
/// screen's buttons and the finger hints. It also stages the opening of the restaurant and the start of a new day.
class UIMenu : public Component, public IMessageable {
public:
    void Build(Node& root);
    void OnMessage(eMessageType msgType, std::string_view msgValue) override;

    void Init();
    void PlayAppearAnimation();
    /// Lays the bar out for the screen that is showing.
    void RefreshButtons();
    /// The buttons leave; the top bar stays.
    void PlayDisappearAnimation();
    void DisableButtons();
    void DisappearFingerController();
    void EnableBackgroundBlock();
    void DisableBackgroundBlock();

    /// The business hours start.
    void OpenRestaurant();
    /// A new day: today's news, the day box, and then the buttons.
    void ResetRestart();
    /// Shows the grade's name with a pop.
    void RefreshDayCount(eRestaurantGradeType grade);
    void RefreshDayCount();

private:
    void Awake() override;
    void ShowStanding();
    void ShowGoldAndHours(bool shown);
    void ShowFingerHint();
    void RefreshGoldIcon();
    void OnClickBtnDayCount();
    void OnClickBtnGold();

    void OnClickOpenRestaurant();
    void StartOpenRestaurant();
    void ShowTodayNewsPopup();
    void OnCloseTodayNewsPopup();
    void OnFinishedChangeDayTime();

    // UIMenuMessages.cpp
    /// Answers by how much the gold has changed since it was last counted.
    int CountGold();
    /// The gold's pop, and the upgrades that it may now pay for.
    void BounceGold();
    void ShowGoldChange();
    void ShowPurchase(std::string_view msgValue);
    void ShowGift(std::string_view msgValue);
    void OnFinishedInventoryItemAddAnimation();
    void PlayFingerAnimation(std::string_view msgValue);

    // UIMenuLayout.cpp
    void BuildGrade(Node& bar);
    void BuildGold(Node& bar);

    QNCanvasGroupAnimation* m_canvasAni = nullptr;
    /// The name of the restaurant's grade.
    Button* m_btnDayCount = nullptr;
    Label* m_dayCountText = nullptr;
    QNScaleAnimation* m_dayCountScaleAni = nullptr;
    UIMenuDay* m_day = nullptr;
    UIMenuDayTime* m_dayTime = nullptr;

    Node* m_goldGroup = nullptr;
    QNScaleBounceAnimation* m_goldGroupScaleAni = nullptr;
    Label* m_goldText = nullptr;
    QNNumberTextAnimation* m_goldTextAni = nullptr;
    Button* m_btnGold = nullptr;
    Badge* m_goldIconAni = nullptr;
    /// The difference that floats away when the gold changes.
    QNMoveAnimation* m_goldAddMoveAni = nullptr;
    QNCanvasGroupAnimation* m_goldAddCanvasGroupAni = nullptr;
    Label* m_goldAddText = nullptr;

    UIMenuMyRestaurant* m_myRestaurantGroup = nullptr;
    UIMenuSolvarra* m_solvarraGroup = nullptr;
    UIMenuUseGold* m_useGoldAni = nullptr;
    UIMenuFingerController* m_fingerController = nullptr;
    Node* m_backgroundBlock = nullptr;

    /// What the gold label last counted to.
    int m_currGoldCount = 0;
    /// Of the last purchase at the market.
    eFoodGradeType m_tempFoodGradeType = eFoodGradeType::Normal;
};

}  // namespace solvarra
