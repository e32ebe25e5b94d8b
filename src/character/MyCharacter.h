#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "character/RouteWalker.h"
#include "framework/MessageManager.h"
#include "framework/anim/PendingActions.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class Image;
class MyCharacterAlertBox;
class MyCharacterMove;
class QNBarAnimation;
class QNCanvasGroupAnimation;
class QNFadeAnimation;
class QNFadeBounceAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;
class QNSweatAnimation;

/// The player's cat. Between the screens it walks where the shell sends it. In the restaurant it takes jobs from the
/// floor's messages, does one at a time, and reports every step to the floor and to its pets.
class MyCharacter : public Component, public IMessageable {
public:
    using OnFinishedMoveAnimationCallback = Action;
    using OnFinishedAppearAnimationCallback = Action;

    /// How many jobs may wait behind the running one.
    static constexpr int kMaxWaitingJobs = 2;

    void Build(Node& root);

    /// The layers that the cat walks in. Comes before the first `Init`.
    void SetParentPosition(Node& solvarra, Node& frontChair, Node& frontTable, Node& frontFood, Node& frontCounter);
    /// Readies the cat to walk onto a screen: it stands empty-handed at the end of the street.
    void Init();
    void OpenRestaurant();
    /// The jobs in hand go on to their end.
    void FinishDayTime();
    /// A new day: whatever work is left over is dropped, and the cat stands at home.
    void ResetRestart();

    // The walks between the screens. Each calls back once, at its end.
    void PlayAnimation_AppearFromTitle(OnFinishedAppearAnimationCallback callback);
    void PlayMoveAnimation_GoToSolvarra(OnFinishedMoveAnimationCallback callback);
    void PlayMoveAnimation_AppearSolvarra(OnFinishedAppearAnimationCallback callback);
    void PlayMoveAnimation_ExitSolvarra(OnFinishedMoveAnimationCallback callback);
    void PlayMoveAnimation_AppearFromSolvarra(OnFinishedAppearAnimationCallback callback);

    eMyCharacterStatusType statusType() const { return m_statusType; }

    void OnMessage(eMessageType msgType, std::string_view msgValue) override;

private:
    using Step = void (MyCharacter::*)();

    /// What the floor has asked for. Each kind uses only some of the fields.
    struct Job {
        eMyCharacterStatusType kind = eMyCharacterStatusType::None;
        int seat = -1;
        int customerIndex = -1;
        eFoodCategoryType category = eFoodCategoryType::None;
        int plateCount = 0;
    };

    // ---- How the cat looks: MyCharacter.cpp
    void Awake() override;
    void OnDisable() override;
    void OnClickMyCharacter();
    void SetTappable(bool tappable);
    void DropEverything();
    void ChangeStatusType(eMyCharacterStatusType statusType);
    void SetPose(eDirectionType directionType, eCharacterMoveType moveType);
    void ChangePlatePosition();
    void MoveToLayer(eCustomerPosType posType, eSiblingType siblingType = eSiblingType::None);
    /// For a walk: the cat follows its legs, and `atEnd` comes after it.
    RouteWalker::Listeners Then(Step atEnd);
    void OnArriveWayPointAnimation(eDirectionType directionType, eCustomerPosType posType, eSiblingType siblingType);
    void ShowProgressBarAnimation(float durationTime);
    void StopProgressBarAnimation();
    void StartFeverTime();
    void FinishFeverTime();
    /// Where the cat stands, in the whole units of a message.
    int X() const;
    int Y() const;

    // ---- The walks: MyCharacterWalks.cpp
    void SetOut(eMyCharacterStatusType statusType, eDirectionType directionType);
    void StandBy(eDirectionType directionType);
    void PlayOpenDoorLeftAnimation();
    void PlayOpenDoorRightAnimation();
    void PlayMoveAnimation_GoToShopkeeper(int shopkeeperSeq, int itemSeq);
    void OnFinishedGoToShopkeeper();
    void OnFinishedAppearAnimation();
    void OnFinishedAppearSolvarra();
    void OnFinishedLeaveScreen();

    // ---- Taking, starting and ending jobs: MyCharacterJobs.cpp
    static std::optional<Job> ReadJob(eMyCharacterStatusType kind, std::string_view msgValue);
    static void Announce(const Job& job);
    void RequestJob(eMyCharacterStatusType kind, std::string_view msgValue);
    bool HasRoute(const Job& job) const;
    bool Admit(const Job& job);
    void StartJob(const Job& job);
    void PlayNextStepAnimation();
    void OnFinishedReturnInitPos();

    // ---- The steps of the jobs, in the order in which they follow each other: MyCharacterSteps.cpp
    void PlayMoveAnimation_GoToCountertop();
    void OnFinishedGoToCountertop();
    void PlayMoveAnimation_GoToServeFood();
    void OnFinishedGoToServeFood();
    void PlayMoveAnimation_FinishServeFood();

    void PlayMoveAnimation_GoToCleanSeat();
    void OnFinishedGoToCleanSeat();
    void PlayMoveAnimation_GoToSink();
    void OnFinishedGoToSink();
    void PlayMoveAnimation_FinishSink();

    void PlayMoveAnimation_GoToPayment();
    void OnFinishedGoToPayment();
    void PlayMoveAnimation_OnFinishedPaymentFood();

    /// Shows the progress bar for that long, then goes on with `next`.
    void Work(float seconds, Step next);
    void PutWorkAway();
    /// Behind the tables, or in front of them and of the food.
    void StandInFrontOfTables(bool inFront);

    Button* m_btn = nullptr;
    MyCharacterMove* m_moveAni = nullptr;
    /// The stack of plates, behind the body.
    Image* m_foodBack = nullptr;
    QNSpriteAnimation* m_ani = nullptr;
    /// The white shape that pulses over the body in fever time.
    QNSpriteAnimation* m_imgWhite = nullptr;
    QNFadeBounceAnimation* m_imgWhiteFadeAni = nullptr;
    QNFadeAnimation* m_fadeAni = nullptr;
    /// The course being served, in front of the body.
    Image* m_foodFront = nullptr;
    MyCharacterAlertBox* m_alert = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    QNSweatAnimation* m_sweatAni = nullptr;
    QNCanvasGroupAnimation* m_progressBoxAni = nullptr;
    QNBarAnimation* m_progressBar = nullptr;

    Node* m_solvarraPos = nullptr;
    Node* m_frontChairPos = nullptr;
    Node* m_frontTablePos = nullptr;
    Node* m_frontFoodPos = nullptr;
    Node* m_frontCounterPos = nullptr;

    OnFinishedMoveAnimationCallback m_onFinishedMoveAnimationCallback;
    OnFinishedAppearAnimationCallback m_onFinishedAppearAnimationCallback;
    eDirectionType m_directionType = eDirectionType::Front;
    eCharacterMoveType m_moveType = eCharacterMoveType::StandBy;
    eMyCharacterStatusType m_statusType = eMyCharacterStatusType::None;
    bool m_feverTime = false;

    /// The stall and slot that the cat walked to last on this visit.
    int m_tempMarketShopkeeperSeq = -1;
    int m_tempMarketItemSeq = -1;

    /// The job that runs, or ran last. Those that wait are with `GameManager`.
    Job m_job;
    /// What is running or waiting, so that nothing is asked for twice.
    std::set<int> m_tempServeFoodSeatSeqList;
    std::set<int> m_tempCleanSeatSeqList;
    bool m_isPaymentAdmitted = false;
    /// The seat that was served last.
    int m_tempServeFoodSeatSeq = -1;
    PendingActions m_timers;
};

}  // namespace solvarra
