#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/MessageManager.h"
#include "framework/PopupBase.h"
#include "state/CallBackType.h"
#include "state/goals/GoalTypes.h"

namespace solvarra {

class MyCharacter;
class PetController;
class QNFadeBounceAnimation;
class SelectPopup;
class UICook;
class UIMenu;
class UIMyRestaurant;
class UISolvarra;
class UITitle;

/// The root of the main scene. It holds the screens, the cat and the pets, starts the game, pumps the tick list and
/// leads through the day. No screen switches to another: each asks for it by message.
class GameMain : public Component, public IMessageable {
public:
    /// What is done once in a run of the game: tables, save, texts, services and music.
    static void FirstConnect();

    void Build(Node& root);
    void OnMessage(eMessageType msgType, std::string_view msgValue) override;

    /// Settles the day and opens its report.
    void ShowReportPopup();
    /// Follows the report with the rewards that are due, and then the next day.
    void OnCloseReportPopup();

    // For the developers' panel.
    void Test_SetPrevRestaurantGradeType(eRestaurantGradeType grade) { m_prevRestaurantGradeType = grade; }
    void Test_UIUpgrade() { GoToNextDay(); }

private:
    // GameMain.cpp
    void Awake() override;
    void Update() override;
    void Init();
    void OnBackKey();
    void ShowGameExitPopup();
    void OnClickGameExitConfirm();
    /// Forgets the question once it has closed, unless Escape has asked anew while it shrank away.
    void OnCloseGameExitPopup();
    void OnClickBackground();
    void OnFinisehdLoad();
    void After(float seconds, void (GameMain::*step)());

    // GameMainDayFlow.cpp
    void CloseUITitle();
    void OnFinishedDisappear_UITitle();
    void OnFinishedAppearMyCharacterAnimation();
    void ChangeMyCharacterPosition();
    void GoToSolvarra();
    void OnFinishedGoToSolvarraAnimation();
    void AppearSolvarra();
    void ReturnFromSolvarra();
    void OnFinishedExitSolvarra();
    void AppearFromSolvarra();
    void GoToCook();
    void ReturnFromCook();
    void OnFinishedDisappearAnimation_UICook();
    void ShowNewFurniture();
    void ShowFurnitureCard(std::string_view nameKey, std::string_view descKey, Vec2 place);
    void FlyFurnitureTo(Vec2 place);
    void RefreshFurnitureBasic();
    void OpenRestaurant();
    void FinishDayTime();
    void OnFinishedDayTime();
    void PlayMyRestaurantExpension();
    void OnFinishedPlayMyRestaurantExpension();
    void PlayDisappearBackgorundWhiteAnimation();
    void GoToNextDay();

    // GameMainReport.cpp
    /// Saves, and once the game holds the settled day, records its scores.
    void SaveTheDay();
    void ShowAhcievementUpgradeRewardPopup();
    void OnCloseRestaurantGradeUpgradeRewardPopup();
    void OnFinishedRestaurantGradeUpgradeRewardPopup();
    void CheckRestaurantGradeUpgradeAnimation();
    void ShowReviewPopup();
    void OnCloseReviewPopup();
    void OnCloseReviewPopupConfirm() { GoToNextDay(); }

    // GameMainCloud.cpp
    void OnFinishedAppearTitle();
    void CloseNotiPopup();
    void CheckExistServerData();
    void CloseLoadingPopup();
    void OnFinishedLoadData(eCallBackType result, const std::string& saveData);
    void ShowLoadDataPopup();
    void OnClickLoadConfirm();
    void OnClickLoadCancel();

    MyCharacter* m_myCharacter = nullptr;
    PetController* m_petController = nullptr;
    UIMyRestaurant* m_UIMyRestaurant = nullptr;
    UISolvarra* m_UISolvarra = nullptr;
    UICook* m_UICook = nullptr;
    UIMenu* m_UIMenu = nullptr;
    UITitle* m_UITitle = nullptr;
    /// Fills the gap between two sliding screens. It is hidden otherwise, to save drawing it.
    Node* m_meadow = nullptr;
    QNFadeBounceAnimation* m_backgroundWhiteAni = nullptr;
    Node* m_popupList = nullptr;
    SelectPopup* m_exitPopup = nullptr;

    /// The cloud copy that is on offer, still enciphered.
    std::string m_tempSaveData;
    /// The wait for the cloud's answer.
    PopupShowing m_waiting;
    /// Whether this is the first main scene of the run.
    bool m_isFirstConnect = false;
    bool m_checkGDPR = false;
    /// The exit dialog has asked for a second press. Later ones do not ask again.
    bool m_checkAgainBackButton = false;
    /// The grade before the day was settled, and then the last one that was rewarded.
    eRestaurantGradeType m_prevRestaurantGradeType = eRestaurantGradeType::None;
    /// The settled day's scores wait for a save that keeps the day, so that the board never holds more than the game.
    bool m_scoresUnrecorded = false;
};

}  // namespace solvarra
