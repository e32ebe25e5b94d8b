/*
 * Moves guests by index from the waiting line to a seat, on to the counter and out of the door. A
 * guest enters m_customerList when created and stays there until its last walk reports to
 * OnFinishedWalkAway, which returns it to the pool. The other lists hold indexes alone, and their
 * order decides who is served next. Delayed steps run on m_timers or as a routine, so they read
 * the lists afresh when their time comes.
 */
#include "floor/customer/CustomerController.h"

#include "engine/core/Log.h"
#include "floor/TutorialHint.h"
#include "floor/effects/CustomerDouble.h"
#include "floor/effects/CustomerSparkle.h"
#include "framework/MessageManager.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

using enum eMessageType;

constexpr eMessageReceiver kFloor = eMessageReceiver::UIMyRestaurant;
// Places at the counter are numbered 0 to 2; the number 3 marks a guest who is still seated and
// waiting for one.
constexpr int kCounterPlaces = 3;
constexpr float kFanPause = 0.1F;
constexpr float kPinkCatPause = 0.5F;
/// Long enough for the head of the line to be through the door.
constexpr float kPullPause = 1.2F;
constexpr float kGetUpPause = 0.5F;
constexpr float kReportPause = 1.5F;
constexpr float kBreakAwayPauseMin = 0.15F;
constexpr float kBreakAwayPauseMax = 0.25F;

// Takes the position as the middle of the image: at y 100 and a height of 60, the feet are at 70.
float FootHeight(const Customer& customer) {
    return customer.Position().y - customer.GetImageHeight() / 2;
}

}  // namespace

void CustomerController::Init() {
    // Routines and timers go first, since they would act on guests who are about to be returned.
    StopAllRoutines();
    m_timers.Cancel();
    // The map is emptied before the first guest goes back, so none can be looked up halfway
    // through.
    for (const auto& [index, customer] : std::exchange(m_customerList, {})) ReturnToPool(*customer);
    m_waitingCustomerList.clear();
    m_enterCustomerList.clear();
    m_paymentCustomerList.clear();
    m_standByGoToPaymentCustomerList.clear();
    m_customerIndex = 0;
    // Indexes start again at 0, so an old pink cat's index would soon fit one of the new day's
    // guests.
    GameManager::Instance().ResetPinkCatCustomerIndex();

    m_sparkleEffect->Init();
    m_doubleAni->Init();
    m_checkFinishDay = false;
    m_tempPinkCatTutorial = false;
    m_tempCustomerCount = 0;
    m_tempRichCustomerCount = 0;
}

Customer& CustomerController::CreateCustomer(eCustomerSpecialType specialType) {
    const int ordinaryLook = GameManager::Instance().GetRandomCharacterImage();
    Customer& customer = m_customerPool.Take(*m_customerGroup, Format("Customer{0:00}", m_customerIndex));
    // A special guest's type doubles as the number of its look; just ordinary guests use the
    // random one.
    customer.Init(m_customerIndex, specialType == eCustomerSpecialType::None ? ordinaryLook : ToInt(specialType),
                  specialType);
    m_customerList[m_customerIndex++] = &customer;
    return customer;
}

// Leaves the lists alone: the caller has to drop the guest's index from them.
void CustomerController::ReturnToPool(Customer& customer) {
    customer.StopWalking();
    m_customerPool.Return(customer);
    customer.GetNode().SetParent(*m_customerPoolGroup, Keep::LocalPosition);
}

// Finds the sibling place for a new guest by comparing its feet with the others' positions. Each
// match lowers the bar to that guest's own feet, so a later match must stand lower still. With the
// newest's feet at 70 and others at y 90, 60 and 50, all 60 high, the second matches and sets the
// bar to 30. The third does not pass it, and the newest ends at place 1.
void CustomerController::RefreshDepth(Customer& newest) {
    newest.GetNode().SetAsLastSibling();
    float threshold = FootHeight(newest);
    int place = 0;
    for (const auto& [index, customer] : m_customerList) {
        if (customer->Position().y < threshold) {
            threshold = FootHeight(*customer);
            newest.GetNode().SetSiblingIndex(place);
        }
        ++place;
    }
}

// ---- The waiting line

void CustomerController::JoinWaitingLine(Customer& customer) {
    if (customer.specialType() == eCustomerSpecialType::PinkCat)
        GameManager::Instance().SetPinkCatCustomerIndex(customer.customerIndex());
    RefreshDepth(customer);
    m_waitingCustomerList.push_back(customer.customerIndex());
}

void CustomerController::PlayMoveAnimation_CustomerCall() {
    const GameManager& game = GameManager::Instance();
    const eCustomerSpecialType specialType = CheckSpecialCustomer();
    Customer& customer = CreateCustomer(specialType);
    const int waitingSeq = GetWaitingCustomerCount();
    // With no room, or nothing on today's list, the guest still comes but turns back. For a line
    // of 5 that is full, it is sent to place 6. It does not join m_waitingCustomerList, is not
    // announced and does not count towards m_tempCustomerCount.
    if (waitingSeq >= game.waitingLineCount() || game.GetTodayItemListCount() == 0) {
        customer.PlayMoveAnimation_CustomerGoToWaitingLine_AlreadyFull(waitingSeq + 1,
                                                                       {this, &CustomerController::OnFinishedWalkAway});
        return;
    }
    if (specialType != eCustomerSpecialType::None) Send(kFloor, UIMyRestaurant_ShowAlertAppearText, ToInt(specialType));
    customer.PlayMoveAnimation_CustomerGoToWaitingLine(waitingSeq,
                                                       {this, &CustomerController::OnFinishedGoToWaitingLine});
    JoinWaitingLine(customer);
    ++m_tempCustomerCount;
}

// Puts a guest at the end of the line without the walk up to it. The length of the line is not
// checked, and the guest is not added to m_tempCustomerCount.
void CustomerController::AddStandingCustomer(eCustomerSpecialType specialType, float pauseTime, bool checkPinkCat) {
    Customer& customer = CreateCustomer(specialType);
    customer.PlayAppearFanCustomerAnimation(GetWaitingCustomerCount(), pauseTime, checkPinkCat);
    JoinWaitingLine(customer);
}

void CustomerController::AddFanCustomerList() {
    const int fans = GameManager::Instance().fanCustomerCount();
    if (GetWaitingCustomerCount() >= fans) return;
    // Counts from 1 so that the pauses grow: three fans wait 0.1, 0.2 and 0.3 seconds and appear
    // one after another.
    for (int fan = 1; fan <= fans; ++fan)
        AddStandingCustomer(CheckSpecialCustomer(), kFanPause * static_cast<float>(fan), false);
}

void CustomerController::PurchaseFanCustomer() {
    AddStandingCustomer(eCustomerSpecialType::None, 0, false);
}

void CustomerController::AddPinkCat() {
    AddStandingCustomer(eCustomerSpecialType::PinkCat, kPinkCatPause, true);
}

void CustomerController::OnFinishedGoToWaitingLine(int customerSeq, int /*customerIndex*/) {
    const GameManager& game = GameManager::Instance();
    // Places count from 0, so in a line of 5 it is the guest at place 4 who blocks it.
    if (customerSeq + 1 >= game.waitingLineCount()) Send(kFloor, UIMyRestaurant_EnableWaitingLineBlock);
    Send(kFloor, UIMyRestaurant_OnFinishedGoToWaitingLine);
    AdvanceTutorial(eTutorialType::EnterCustomer, eTutorialType::FoodOrder);
    if (game.tutorialType() == eTutorialType::ContinueBusiness) Send(kFloor, Tutorial_CheckContinueBusiness);
}

void CustomerController::RefreshCustomerPosition() {
    for (const int index : m_waitingCustomerList) m_customerList.at(index)->RefreshCustomerPosition();
}

// Numbers the guests anew from the list as it is now. Several pulls may be pending at once, as
// each departure asks for one, and they still agree on the places.
void CustomerController::PlayPullWaitingLineAnimation() {
    int place = 0;
    for (const int index : m_waitingCustomerList) {
        Customer& customer = *m_customerList.at(index);
        customer.ChangeWaitingSeq(place++);
        customer.PlayPullWaitingLineAnimation();
    }
}

void CustomerController::PullWaitingLineSoon() {
    m_timers.After(kPullPause, [this] { PlayPullWaitingLineAnimation(); });
}

// ---- Entering

bool CustomerController::PlayMoveAnimation_EnterRestaurant(int customerIndex, int seatSeq, Node& frontChair,
                                                           Node& frontTable, Node& frontCounter) {
    if (!m_customerList.contains(customerIndex)) {
        Log::Warning("CustomerController::PlayMoveAnimation_EnterRestaurant - customerIndex is not exist.");
        // No guest can walk away here, but the call also removes the unknown index from the line,
        // where it would block the head.
        PlayMoveAnimation_EnterRestaurant_Fail(customerIndex);
        return false;
    }
    // A seat is offered to the head alone; for another guest the answer is no and nothing changes.
    if (m_waitingCustomerList.empty() || m_waitingCustomerList.front() != customerIndex) return false;

    GameManager& game = GameManager::Instance();
    Customer& customer = *m_customerList.at(customerIndex);
    // The pink cat does not take the seat. It starts the fever instead, and the seat stays free
    // for the next offer.
    if (game.checkPinkCat() && customerIndex == game.pinkCatCustomerIndex()) {
        StartFeverTime(customer);
        return false;
    }
    // Checked after the pink cat, who needs no food. With nothing left to sell, the whole line is
    // sent away.
    if (game.GetTodayItemListCount() <= 0) {
        PlayMoveAllCustomer_WalkAway_LackOfFood();
        Send(kFloor, UIMyRestaurant_ShowSoldOut);
        return false;
    }
    if (!customer.PlayEnterRestaurantAnimation(customerIndex, seatSeq, frontChair, frontTable, frontCounter)) {
        PlayMoveAnimation_EnterRestaurant_Fail(customerIndex);
        return false;
    }

    // The guest changes lists once it has agreed to walk in, so a refusal leaves no trace among
    // those inside. The reports and the quest count follow for the same reason.
    std::erase(m_waitingCustomerList, customerIndex);
    m_enterCustomerList.push_back(customerIndex);
    PullWaitingLineSoon();
    if (customer.specialType() == eCustomerSpecialType::RichCustomer)
        game.reportData().AddRichCustomer(game.dayCount(), 1);
    game.AddQuestCount(eQuestType::Customer, 1);
    game.reportData().AddCustomer(game.dayCount(), 1);
    return true;
}

// Takes the cat out of the line but leaves it in m_customerList, with its index still noted,
// because PlayMoveAnimation_WalkAway_PinkCat looks it up later.
void CustomerController::StartFeverTime(Customer& pinkCat) {
    GameManager& game = GameManager::Instance();
    std::erase(m_waitingCustomerList, pinkCat.customerIndex());
    PullWaitingLineSoon();

    // The band's leader takes its place, and hands back to it in front of the other door.
    const Vec2 head = game.GetWaitingLinePosition();
    pinkCat.StopWalking();
    pinkCat.SetActive(false);
    // Mirrors the head of the line: from (-300, 50) the cat moves to (300, 50).
    pinkCat.GetNode().SetLocalPosition({-head.x, head.y});
    game.reportData().AddPinkCat(game.dayCount(), 1);
    Send(kFloor, UIMyRestaurant_StartFeverTime);
}

void CustomerController::PlayMoveAnimation_EnterRestaurant_Fail(int customerIndex) {
    PlayMoveAnimation_WalkAway(customerIndex);
    // Done at once, not when the walk ends, so that the next guest is already the head. The pull
    // asked for by the walk comes later and finds the shorter line.
    std::erase(m_waitingCustomerList, customerIndex);
}

// ---- The counter line

void CustomerController::JoinCounterLine(Customer& customer) {
    // The size before the guest is added is its place: with two ahead, it gets 2.
    customer.ChangeWaitingSeq(static_cast<int>(m_paymentCustomerList.size()));
    m_paymentCustomerList.push_back(customer.customerIndex());
    customer.PlayMoveAnimation_GoToPayment(kGetUpPause);
}

void CustomerController::PlayMoveAnimation_GoToPayment(int customerIndex) {
    Customer* customer = Find(customerIndex, __func__);
    if (!customer) return;
    // Nobody seated is overtaken here, because PlayMoveAnimation_ExitRestaurant fills a freed
    // place at once. While someone stands by, the counter is full.
    if (std::ssize(m_paymentCustomerList) < kCounterPlaces) {
        JoinCounterLine(*customer);
        return;
    }
    customer->ChangeWaitingSeq(kCounterPlaces);
    customer->PlayAlertBoxAnimation_WaitingGoToPayment();
    m_standByGoToPaymentCustomerList.push_back(customerIndex);
}

void CustomerController::ShowAlertBox_CustomerWaitingPayment() {
    if (m_paymentCustomerList.empty()) return;
    Customer& head = *m_customerList.at(m_paymentCustomerList.front());
    // The head may still be on its way, and is asked to pay just once it stands there.
    if (head.CustomerType() == eCustomerType::Waiting_Payment) head.PlayAlertBoxAnimation_Payment();
}

// Expects a guest from the counter line. One departure frees one place, so at most one seated
// guest gets up.
void CustomerController::PlayMoveAnimation_ExitRestaurant(int customerIndex) {
    Customer* customer = Find(customerIndex, __func__);
    if (!customer) return;
    std::erase(m_enterCustomerList, customerIndex);
    customer->PlayMoveAnimation_ExitRestaurant({this, &CustomerController::OnFinishedWalkAway});
    std::erase(m_paymentCustomerList, customerIndex);

    int place = 0;
    // The others close up before the seated guest joins, who then takes the place behind them.
    for (const int index : m_paymentCustomerList) m_customerList.at(index)->PlayPullCounterLineAnimation(place++);

    if (m_standByGoToPaymentCustomerList.empty()) return;
    Customer& seated = *m_customerList.at(m_standByGoToPaymentCustomerList.front());
    std::erase(m_standByGoToPaymentCustomerList, seated.customerIndex());
    JoinCounterLine(seated);
    // The seat is reported free before someone from the line is invited to it.
    Send(kFloor, UIMyRestaurant_LeaveCustomer, seated.SeatSeq());
    if (!m_waitingCustomerList.empty()) Send(kFloor, UIMyRestaurant_PlayCustomerEnterRestaurant, seated.SeatSeq());
}

// ---- Leaving

void CustomerController::PlayMoveAnimation_WalkAway(int customerIndex) {
    Customer* customer = Find(customerIndex, __func__);
    if (!customer) return;
    // The guest may have been hidden, and must be seen leaving.
    customer->SetActive(true);
    customer->PlayMoveAnimation_WalkAway({this, &CustomerController::OnFinishedWalkAway}, eUIType::None);
    PullWaitingLineSoon();
}

void CustomerController::PlayMoveAnimation_WalkAway_PinkCat() {
    GameManager& game = GameManager::Instance();
    Customer* customer = Find(game.pinkCatCustomerIndex(), __func__);
    if (!customer) return;
    customer->SetActive(true);
    customer->PlayMoveAnimation_WalkAway_PinkCat({this, &CustomerController::OnFinishedWalkAway});
    PullWaitingLineSoon();
    // Reset after the lookup above, which needs it. From then on no guest is taken for the pink
    // cat until another joins the line.
    game.ResetPinkCatCustomerIndex();
}

void CustomerController::PlayMoveAllCustomer_WalkAway_LackOfFood() {
    StartRoutine(StartMoveAllCustomer_BreakAway());
}

void CustomerController::PlayMoveAllCustomer_BreakAway() {
    // If guests are still inside, no report is asked for here; that is left to a later
    // OnFinishedWalkAway.
    StartRoutine(StartMoveAllCustomer_BreakAway());
    if (CloseIfEmpty()) m_timers.After(kReportPause, [this] { ShowReportPopup(); });
}

Routine CustomerController::StartMoveAllCustomer_BreakAway() {
    // Just the first guest to leave, the last in line, carries the request for the report. With
    // four guests at the end of the day, place 3 gets true and places 2, 1 and 0 get false.
    bool checkReport = m_checkFinishDay;
    const int sadPlace = Random::Int(0, GetWaitingCustomerCount());
    // Runs from the back, because guests who finish walking are erased meanwhile, and that leaves
    // the places in front of them unchanged.
    for (int place = GetWaitingCustomerCount() - 1; place >= 0; --place) {
        // The line may have shrunk during the pause, or another break-away may have cleared it.
        if (place >= GetWaitingCustomerCount()) continue;
        Customer& customer = *m_customerList.at(m_waitingCustomerList[static_cast<std::size_t>(place)]);
        customer.PlayMoveAnimation_WalkAway_TimeOver(place == sadPlace, std::exchange(checkReport, false),
                                                     {this, &CustomerController::OnFinishedWalkAway});
        co_await Seconds(Random::Float(kBreakAwayPauseMin, kBreakAwayPauseMax));
    }
    // The guests themselves stay in m_customerList until each has walked off.
    m_waitingCustomerList.clear();
}

void CustomerController::OnFinishedWalkAway(int customerIndex, bool checkShowReportPopup) {
    // The pool needs the guest before its entry is erased. The index must still be in the map, or
    // at() throws.
    ReturnToPool(*m_customerList.at(customerIndex));
    m_customerList.erase(customerIndex);
    std::erase(m_waitingCustomerList, customerIndex);
    if (checkShowReportPopup && CloseIfEmpty()) ShowReportPopup();
}

// The change of state also works as a latch: a second call finds Report already set and answers
// false, so the report is asked for once. Guests in the waiting line do not hold it back.
bool CustomerController::CloseIfEmpty() {
    GameManager& game = GameManager::Instance();
    if (CheckRemainEnterCustomer() || CheckPaymentCustomer() || game.gameStatusType() == eGameStatusType::Report)
        return false;
    game.SetGameStatusType(eGameStatusType::Report);
    return true;
}

void CustomerController::ShowReportPopup() {
    Send(eMessageReceiver::GameMain, GameMain_ShowReportPopup);
}

}  // namespace solvarra
