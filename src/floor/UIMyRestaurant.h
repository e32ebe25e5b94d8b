#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "floor/SeatTable.h"
#include "framework/MessageManager.h"
#include "framework/PositionManager.h"
#include "framework/UpdateManager.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Animal;
class BlueCat;
class Button;
class CheeringEffect;
class Customer;
class CustomerController;
class CustomerTip;
class EatEffect;
class Image;
class Label;
class OneMoreFood;
class PinkCat;
class QNCanvasGroupAnimation;
class QNMoveAnimation;
class QNPaperAnimation;
class QNRotationAnimation;
class QNScaleBounceAnimation;
class UIMyRestaurantBtnCall;
class UIMyRestaurantChairGroup;
class UIMyRestaurantCounter;
class UIMyRestaurantDoor;
class UIMyRestaurantFoodGroup;
class UIMyRestaurantFurnitureGroup;
class UIMyRestaurantGrade;
class UIMyRestaurantHeart;
class UIMyRestaurantInDeco;
class UIMyRestaurantRemainFood;
class UIMyRestaurantTableGroup;
class UIMyRestaurantWaitingLine;
class UIMyRestaurantWall;
class UITitleCustomerController;
enum class eCustomerSpecialType;

/// The restaurant screen. It holds the whole floor and runs the business from the floor's side: guests, the cat and
/// the plates report to it by message, and it answers by seating, serving, charging and sending home.
class UIMyRestaurant : public Component, public IMessageable, public IUpdateable, public IPositionable {
public:
    static constexpr Vec2 UI_FROM_POS{1760, 0};
    static constexpr Vec2 UI_FROM_POS_GO_TO_SOLVARRA{-1760, 0};
    static constexpr Vec2 UI_TO_POS{0, 0};
    /// How long the player may hesitate before a finger points the way, in seconds.
    static constexpr float SUPPORT_CLICK_PAUSE_TIME = 5;

    void Build(Node& root);
    void OnMessage(eMessageType msgType, std::string_view msgValue) override;
    void QN_OnUpdate() override;

    // The layers that walkers move between, from back to front.
    Node& Position_BackCustomer() const { return *m_Position_BackCustomer; }
    Node& Position_FrontChair() const { return *m_Position_FrontChair; }
    Node& Position_FrontTable() const { return *m_Position_FrontTable; }
    Node& Position_FrontFood() const { return *m_Position_FrontFood; }
    Node& Position_FrontCounter() const { return *m_Position_FrontCounter; }

    const SeatTable& Seats() const { return m_seats; }
    CustomerController& Customers() const { return *m_customerController; }
    UIMyRestaurantBtnCall& BtnCall() const { return *m_btnCall; }

    // The day

    /// Once for each scene. The screen then waits beside the canvas.
    void Init();
    void AddPinkCat();
    void AddFanCustomerList();
    void OpenRestaurant();
    void FinishDayTime();
    /// Shuts the entrance and sends the waiting line home.
    void PlayMoveAllCustomer_BreakAway();
    int GetEnterCustomerCount() const;
    void DisableAllFood();
    /// Ends by asking for the next day.
    void PlayAppearRestaurantGrade();
    /// The next morning.
    void ResetRestart();

    // Coming and going

    void PlayAppearAnimation();
    void PlayAppearAnimation_FromSolvarra();
    void PlayDisappearAnimation_GoToSolvarra();

    // Showing what the player owns

    void RefreshRemainFoodCount_AtInventory();
    void RefreshExpension();
    /// The parts of the picture that the expansion changes.
    void RefreshBuilding();
    void RefreshFloor();
    void RefreshFurnitureBasic();
    void EnableWaitingLine();
    void DisableWaitingLine();
    void DisableWaitingLineFloor();
    /// Offers the upgrades that can come next, each where it would stand.
    void EnableBtnAdd();
    void DisableBtnAdd();

private:
    /// Something that happens once its time is up.
    struct Countdown {
        bool running = false;
        float time = 0;
        float pauseTime = 0;

        void Start(float seconds) { *this = {true, 0, seconds}; }
        /// Counts this frame. If that ends the wait, it stops and answers true.
        bool RunsOut();
    };

    /// What is left to serve of one course, and the piece of kitchen that tells it when tapped.
    struct RemainItem {
        eFoodCategoryType category{};
        Button* button = nullptr;
        UIMyRestaurantRemainFood* popUp = nullptr;
        int count = 0;
    };

    struct AddButton {
        Button* button = nullptr;
        QNScaleBounceAnimation* bounce = nullptr;

        void Show(Vec2 position) const;
        void Hide() const;
    };

    // The day and the building: UIMyRestaurant.cpp
    void Awake() override;
    void OnDisable() override;
    /// What every morning begins with, the first one too.
    void ClearFloor();
    void ShowWaitingLine();
    void Slide(Vec2 from, Vec2 to);
    void Tutorial_ShowBtnCall();

    // UIMyRestaurantMessages.cpp
    void OnLineMessage(eMessageType msgType, std::string_view msgValue);
    void OnTableMessage(eMessageType msgType, std::string_view msgValue);
    void OnPaymentMessage(eMessageType msgType, std::string_view msgValue);
    void OnEventMessage(eMessageType msgType, std::string_view msgValue);
    void OnUpgradeMessage(eMessageType msgType);
    void TellCustomer(int customerIndex, void (Customer::*operation)()) const;
    void HandToMyCharacter(eMessageType job, std::string_view msgValue);

    // From the head of the line to the last course: UIMyRestaurantService.cpp
    bool IsPinkCatNext() const;
    void OnHeadOfLineReady();
    void TurnLineAway();
    void OfferSeat(int seatSeq);
    /// Lets the head of the line in if it can: to this seat or, if that is taken, to another.
    void PlayCustomerEnterRestaurant(int seatSeq);
    bool SendIn(int customerIndex, int seatSeq);
    /// Lifts the rope and frees the call button, once the line has lost its head.
    void OpenLine(int waitingCount);
    void RefreshBtnCall();
    void OnFinishedServeFood(int customerIndex);
    void OnFinishedCourse(int customerIndex);
    /// `None` after the guest's last.
    eFoodCategoryType NextCourse(int customerIndex) const;
    bool CheckOneMoreFood(int customerIndex) const;
    void StartNextOrderFood(int customerIndex);
    void OnFinishedCleanPlate(int seatSeq);
    void ShowAlertBox(std::string_view key);
    void PlayDisappearAlertBoxAnimaiton();

    // Paying, selling out and closing: UIMyRestaurantPayment.cpp
    void PlayPaymentFood();
    void OnFinishedPaymentFood();
    Routine PlayPaymentEffectAnimation();
    void DismissCashier();
    Routine OnLastGuestLeft();
    bool IsAnyoneReadyToPay() const;
    void ShowRemainCount(const RemainItem& item) const;
    void RefreshRemainItem(eFoodCategoryType category);
    void ShowSoldOutBox(std::string_view key);
    /// Only during business hours, and only if the box is not up yet. Answers whether it put it up.
    bool ShowSoldOut();
    void Tutorial_CheckContinueBusiness();

    // Hints, visitors and fever time: UIMyRestaurantEvents.cpp
    void StartSupportClick();
    void ResetSupportClick();
    void StopSupportClick();
    bool IsMyCharacterIdle() const;
    void PointAtNextTap() const;
    void ShowBlueCat();
    void OnFinishedBlueCatAnimation();
    void StartFeverTime();
    void FinishFeverTime();
    /// Unless the business hours have ended meanwhile.
    void PlayBGM_RestaurantOpen();
    void ShowAlertAppearText(eCustomerSpecialType specialType);
    void OnArriveAlertText();
    void OnFinishedAlertText();
    /// Opens that popup, and holds the game for as long as it is open.
    template <class Explanation>
    void Explain();
    static void PauseTime();
    static void ResumeTime();
    void OnCloseTutorialPopup();

    // UIMyRestaurantUpgrades.cpp
    void OnClickBtnAddChair();
    void OnClickBtnAddWaitingLine();
    void OnClickBtnAddFurniture();
    void FlyGoldTo(Vec2 position, void (UIMyRestaurant::*onArrival)());
    void PlayPurchaseFurniture();
    void OnFinishedPurchaseFurniture();
    void PlayPurchaseChair();
    void OnFinishedPurchaseChair();
    void PlayPurchaseWaitingLine();
    void OnFinishedPurchaseWaitingLine();
    void PlayPurchaseFanCustomer();
    void OnFinishedPurchaseFanCustomer();

    // UIMyRestaurantLayout.cpp
    void BuildGround(Node& root);
    void BuildRoom(Node& root);
    void BuildOutside(Node& root);
    void BuildButtons(Node& root);
    void BuildEffects(Node& root);

    QNMoveAnimation* m_UIMoveAni = nullptr;
    Image* m_road = nullptr;
    Node* m_waitingLineFloor = nullptr;
    Node* m_feverGroup = nullptr;
    QNRotationAnimation* m_backgroundFeverTime = nullptr;
    /// The room once more, to lie above the fever's rays.
    Image* m_feverRoom = nullptr;
    Image* m_floor = nullptr;
    UIMyRestaurantFurnitureGroup* m_furniture = nullptr;
    UIMyRestaurantChairGroup* m_chair = nullptr;
    Node* m_Position_BackCustomer = nullptr;
    Node* m_Position_FrontChair = nullptr;
    UIMyRestaurantTableGroup* m_table = nullptr;
    Node* m_Position_FrontTable = nullptr;
    UIMyRestaurantInDeco* m_inDeco = nullptr;
    UITitleCustomerController* m_beforCustomerController = nullptr;
    UIMyRestaurantFoodGroup* m_food = nullptr;
    Node* m_Position_FrontFood = nullptr;
    UIMyRestaurantCounter* m_counter = nullptr;
    Node* m_Position_FrontCounter = nullptr;
    UIMyRestaurantWall* m_wall = nullptr;
    UIMyRestaurantDoor* m_door = nullptr;
    UIMyRestaurantGrade* m_restaurantGrade = nullptr;
    QNCanvasGroupAnimation* m_soldOutBoxAni = nullptr;
    Label* m_soldOutText = nullptr;
    AddButton m_btnAddWaitingLine;
    AddButton m_btnAddChair;
    AddButton m_btnAddFurniture;
    UIMyRestaurantWaitingLine* m_waitingLine = nullptr;
    CustomerController* m_customerController = nullptr;
    QNCanvasGroupAnimation* m_alertBoxAni = nullptr;
    Label* m_alertText = nullptr;
    Label* m_alertAppearText = nullptr;
    QNMoveAnimation* m_alertAppearAni = nullptr;
    UIMyRestaurantBtnCall* m_btnCall = nullptr;
    UIMyRestaurantHeart* m_heartAni = nullptr;
    EatEffect* m_eatEffect = nullptr;
    CheeringEffect* m_cheeringEffect = nullptr;
    OneMoreFood* m_oneMoreFood = nullptr;
    CustomerTip* m_customerTip = nullptr;
    QNPaperAnimation* m_paperAni = nullptr;
    Node* m_bottomCowGroup = nullptr;
    /// Made by `Init`.
    Animal* m_cow = nullptr;
    // These two are made when they first come.
    BlueCat* m_blueCat = nullptr;
    PinkCat* m_pinkCat = nullptr;

    SeatTable m_seats;
    /// Dishes, drinks and desserts.
    std::array<RemainItem, 3> m_remainItems;
    eMyCharacterStatusType m_tempMyCharacterStatusType = eMyCharacterStatusType::None;
    eCustomerSpecialType m_tempCustomerSpecialType{};
    Countdown m_supportClick;
    Countdown m_blueCatWait;
};

}  // namespace solvarra
