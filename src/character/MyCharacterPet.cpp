/*
 * Makes a chicken repeat the cat's moves a moment later and idle in between. A reported move is
 * stored in members; Follow then waits, shows walking frames and runs a lambda that starts a route
 * on m_moveAni. The route calls back through the listeners from Then, which turn and relayer the
 * pet on the way and, for most moves, start idling at the end. While idling, the pet is on the
 * tick list and QN_OnUpdate changes its frames, until PlayWalk takes it off again.
 * SetParentPosition must come before any move, as the layer pointers start out null.
 */
#include "character/MyCharacterPet.h"

#include <algorithm>

#include "character/MyCharacterPetMove.h"
#include "character/routes/PetRoutes.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "framework/Messages.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "platform/Random.h"
#include "popups/animals/ChickenPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

// Three moves use these instead of PAUSE_TIME (0.18 s): leaving for Solvarra starts almost at
// once, while appearing there and going to a payment lag further behind.
constexpr float kDelayToSolvarra = 0.02F;
constexpr float kDelayIntoSolvarra = 0.3F;
constexpr float kDelayToPayment = 0.2F;
/// How long a pet stands after a walk before it finds something to do.
constexpr float kRestTime = 3;

constexpr AnimalAnimationData kWalking{eAnimaitonType::Walk, 0.06F, 0, true, 0.06F};

constexpr AnimalAnimationData Looped(eAnimaitonType aniType, float seconds) {
    return {aniType, 0.2F, seconds, true, 0.2F};
}

std::vector<AnimalAnimationData> DrawIdleSteps() {
    const auto stand = [] { return Looped(eAnimaitonType::StandBy, Random::Float(3, 4)); };
    return {
        {eAnimaitonType::LookAround, 0.2F, 1.8F}, stand(),
        {eAnimaitonType::Eat, 0.1F, 1.1F},        stand(),
        {eAnimaitonType::SitDown, 0.1F, 0.7F},    Looped(eAnimaitonType::Sitting, Random::Float(4, 5)),
        {eAnimaitonType::StandUp, 0.1F, 0.7F},    stand(),
        {eAnimaitonType::Blink, 0.2F, 1.6F},      stand(),
    };
}

bool IsAmong(int seat, std::initializer_list<int> seats) {
    return std::ranges::count(seats, seat) > 0;
}

/// How a pet turns as it leaves a served seat for one that is to be cleared.
eDirectionType FacingBetweenSeats(int servedSeat, int seat) {
    // The target seat counts only when the served seat is 0: from 0 to 5 gives Left, from 0 to 2
    // Right, and from 0 to 0 None. From seat 4 it is Left whatever comes next.
    if (IsAmong(servedSeat, {1, 3, 4, 5}) || (servedSeat == 0 && IsAmong(seat, {3, 5}))) return eDirectionType::Left;
    if (IsAmong(servedSeat, {2, 6, 7}) || (servedSeat == 0 && IsAmong(seat, {1, 2, 4, 6, 7})))
        return eDirectionType::Right;
    return eDirectionType::None;
}

}  // namespace

void MyCharacterPet::Awake() {
    m_btn->SetOnClick({this, &MyCharacterPet::OnClickBtn});
}

void MyCharacterPet::Init() {
    StopAnimation();
    EnableBtn();
}

void MyCharacterPet::DisableBtn() {
    m_btn->SetActive(false);
}

void MyCharacterPet::EnableBtn() {
    m_btn->SetActive(true);
}

// Cancels first, or a move still waiting could start a walk after the pet is back in its place.
// StopAnimation does not touch m_delayedMoves.
void MyCharacterPet::WaitAtHome() {
    m_delayedMoves.Cancel();
    OnFinishedAnimation();
    m_moveAni->StopAt(pet_routes::kInitPos);
}

void MyCharacterPet::StopAnimation() {
    m_ani->StopSpriteAnimation();
    m_ani->SetActive(false);
    LeaveTickList();
}

void MyCharacterPet::OnClickBtn() {
    SoundManager::Instance().PlayEffect_Button();
    // Compares by enum order: the popup opens for values below OpenRestaurant, and from there on a
    // click just makes its sound.
    if (GameManager::Instance().gameStatusType() < eGameStatusType::OpenRestaurant) {
        PopupManager::Instance().Show<ChickenPopup>();
    }
}

// Queues a start without cancelling those already queued. `start` is copied into the queued action
// because the caller's lambda is gone by then; those lambdas capture just `this`, so a move's
// arguments have to travel through members.
template <class Start>
void MyCharacterPet::Follow(float delay, Start start) {
    m_delayedMoves.After(delay, [this, start] {
        // First, because a route that is skipped ends at once and leaves the pet idling.
        PlayWalk();
        start();
    });
}

void MyCharacterPet::GoOutMyHome() {
    Follow(PAUSE_TIME, [this] {
        PlaceUnder(*m_layers.title);
        m_fadeAni->PlayAppearAnimation();
        m_moveAni->PlayMoveAnimation_GoOutMyHome(ThenIdle());
    });
}

void MyCharacterPet::DisappearFromMyHome() {
    PlayWalk();
    m_fadeAni->PlayDisappearAnimation();
    m_moveAni->PlayMoveAnimation_DisappearFromMyHome(ThenIdle());
}

void MyCharacterPet::PlayAppearFromTitle() {
    Follow(PAUSE_TIME, [this] {
        PlaceUnder(*m_layers.frontChair);
        m_fadeAni->PlayAppearAnimation();
        m_moveAni->PlayMoveAnimation_AppearFromTitle(ThenIdle());
    });
}

void MyCharacterPet::PlayGoToSolvarra() {
    // With no end action, the pet keeps its walking frames after the route and stays off the tick
    // list until another call changes that.
    Follow(kDelayToSolvarra, [this] { m_moveAni->PlayMoveAnimation_GoToSolvarra(Then(nullptr)); });
}

void MyCharacterPet::PlayAppearSolvarra() {
    Follow(kDelayIntoSolvarra, [this] {
        PlaceUnder(*m_layers.solvarra);
        m_fadeAni->PlayAppearAnimation();
        m_moveAni->PlayMoveAnimation_AppearSolvarra(ThenIdle());
    });
}

void MyCharacterPet::PlayGoToShopkeeper(const StallWalk& walk, Vec2 myCharacterPos) {
    m_stallWalk = walk;
    m_myCharacterPos = myCharacterPos;
    // Same stall and same item means there is nowhere to walk; another item at the same stall
    // still starts one. The report is stored either way.
    if (walk.shopkeeperSeq == walk.prevShopkeeperSeq && walk.itemSeq == walk.prevItemSeq) return;
    Follow(PAUSE_TIME,
           [this] { m_moveAni->PlayMoveAnimation_GoToShopkeeper(m_stallWalk, m_myCharacterPos, ThenIdle()); });
}

void MyCharacterPet::PlayExitSolvarra(int shopkeeperSeq, Vec2 myCharacterPos) {
    m_stallWalk.shopkeeperSeq = shopkeeperSeq;
    m_myCharacterPos = myCharacterPos;
    Follow(PAUSE_TIME, [this] {
        m_moveAni->PlayMoveAnimation_ExitSolvarra(m_stallWalk.shopkeeperSeq, m_myCharacterPos, Then(nullptr));
    });
}

void MyCharacterPet::PlayAppearFromSolvarra() {
    PlaceUnder(*m_layers.frontCounter);
    Follow(PAUSE_TIME, [this] {
        m_fadeAni->PlayAppearAnimation();
        m_moveAni->PlayMoveAnimation_AppearFromSolvarra(ThenIdle());
    });
}

void MyCharacterPet::PlayGoToCountertop(eFoodCategoryType foodCategoryType) {
    m_foodCategoryType = foodCategoryType;
    Follow(PAUSE_TIME, [this] { m_moveAni->PlayMoveAnimation_GoToCountertop(m_foodCategoryType, ThenIdle()); });
}

void MyCharacterPet::PlayGoToServeFood(int seatSeq, Vec2 myCharacterPos) {
    m_tempSeatSeq = seatSeq;
    m_myCharacterPos = myCharacterPos;
    Follow(PAUSE_TIME, [this] {
        PlaceUnder(*m_layers.backCustomer);
        // Takes the category and resets it, so it serves for one walk: after a trip to the
        // countertop for Drink the next serving gets Drink, and another serving without a new trip
        // gets None.
        m_moveAni->PlayMoveAnimation_GoToServeFood(m_tempSeatSeq,
                                                   std::exchange(m_foodCategoryType, eFoodCategoryType::None),
                                                   m_myCharacterPos, Then(&MyCharacterPet::OnFinishedGoToSeat));
    });
}

void MyCharacterPet::PlayFinishServeFood(int seatSeq, Vec2 myCharacterPos) {
    m_tempSeatSeq = seatSeq;
    m_myCharacterPos = myCharacterPos;
    Follow(PAUSE_TIME,
           [this] { m_moveAni->PlayMoveAnimation_FinishServeFood(m_tempSeatSeq, m_myCharacterPos, ThenIdle()); });
}

void MyCharacterPet::PlayGoToCleanSeat(int prevSeatSeq, int seatSeq, Vec2 myCharacterPos,
                                       eMyCharacterStatusType prevStatusType) {
    m_tempPrevSeatSeq = prevSeatSeq;
    m_tempSeatSeq = seatSeq;
    m_myCharacterPos = myCharacterPos;
    m_prevStatusType = prevStatusType;
    Follow(PAUSE_TIME, [this] { PlayGoToCleanSeatConfirm(); });
}

// PlaceUnder does not undo Face, since it resets the scale of m_moveAni's node and Face scales
// m_imgGroup. If the previous job was neither a serving nor a payment, the pet keeps its facing
// and starts in the back layer.
void MyCharacterPet::PlayGoToCleanSeatConfirm() {
    bool inFront = false;
    if (m_prevStatusType == eMyCharacterStatusType::ServeFood) {
        Face(FacingBetweenSeats(m_tempPrevSeatSeq, m_tempSeatSeq));
        inFront = !IsUpperSeat(m_tempPrevSeatSeq);
    } else if (m_prevStatusType == eMyCharacterStatusType::GoToPayment) {
        Face(eDirectionType::Right);
        inFront = true;
    }
    PlaceUnder(inFront ? *m_layers.frontFood : *m_layers.backCustomer);
    m_moveAni->PlayMoveAnimation_GoToCleanSeat(m_prevStatusType, m_tempPrevSeatSeq, m_tempSeatSeq, m_myCharacterPos,
                                               Then(&MyCharacterPet::OnFinishedGoToSeat));
}

void MyCharacterPet::PlayGoToSink(int seatSeq, Vec2 myCharacterPos) {
    m_tempSeatSeq = seatSeq;
    m_myCharacterPos = myCharacterPos;
    Follow(PAUSE_TIME, [this] {
        Face(IsAmong(m_tempSeatSeq, {2, 6, 7}) ? eDirectionType::Right : eDirectionType::Left);
        m_moveAni->PlayMoveAnimation_GoToSink(m_tempSeatSeq, m_myCharacterPos, ThenIdle());
    });
}

void MyCharacterPet::PlayFinishSink() {
    Follow(PAUSE_TIME, [this] {
        PlaceUnder(*m_layers.backCustomer);
        m_moveAni->PlayMoveAnimation_FinishSink(ThenIdle());
    });
}

void MyCharacterPet::PlayGoToPayment(int seatSeq, Vec2 myCharacterPos, eMyCharacterStatusType prevStatusType) {
    m_tempSeatSeq = seatSeq;
    m_myCharacterPos = myCharacterPos;
    m_prevStatusType = prevStatusType;
    Follow(kDelayToPayment, [this] { PlayGoToPaymentConfirm(); });
}

void MyCharacterPet::PlayGoToPaymentConfirm() {
    // Unless the previous job was a serving, the stored seat picks neither turn nor layer here.
    // After a serving, seat 7 gives Left and seat 2 Right; after anything else the pet turns Right
    // in the back layer.
    const bool isAtSeat = m_prevStatusType == eMyCharacterStatusType::ServeFood;
    Face(isAtSeat && IsAmong(m_tempSeatSeq, {1, 3, 4, 5, 7}) ? eDirectionType::Left : eDirectionType::Right);
    PlaceUnder(isAtSeat && !IsUpperSeat(m_tempSeatSeq) ? *m_layers.frontFood : *m_layers.backCustomer);
    m_moveAni->PlayMoveAnimation_GoToPayment(m_prevStatusType, m_tempSeatSeq, m_myCharacterPos, ThenIdle());
}

void MyCharacterPet::PlayOnFinishedPayment() {
    Follow(PAUSE_TIME, [this] {
        PlaceUnder(*m_layers.backCustomer);
        m_moveAni->PlayMoveAnimation_FinishPayment(ThenIdle());
    });
}

void MyCharacterPet::QN_OnUpdate() {
    if (const AnimalAnimationData* step = m_idle.Advance()) PlayFrames(*step);
}

void MyCharacterPet::PlayWalk() {
    StopAnimation();
    PlayFrames(kWalking);
}

void MyCharacterPet::PlayFrames(const AnimalAnimationData& step) {
    m_ani->SetActive(true);
    PlayAnimalFrames(*m_ani, "Chicken", step);
}

RouteWalker::Listeners MyCharacterPet::Then(void (MyCharacterPet::*atEnd)()) {
    return {{this, &MyCharacterPet::OnArriveWayPointAnimation}, atEnd ? Action(this, atEnd) : nullptr};
}

void MyCharacterPet::OnArriveWayPointAnimation(eDirectionType directionType, eCustomerPosType posType,
                                               eSiblingType siblingType) {
    Face(directionType);
    PlaceUnder(LayerFor(posType));
    // Has to come after PlaceUnder, which makes the pet the first sibling.
    if (siblingType == eSiblingType::Last) GetNode().SetAsLastSibling();
}

// On the title and market screens LayerFor replaces BackCustomer by the screen's own layer. The
// pet stands for the 3 seconds of the pause, then m_idle goes through the newly drawn steps.
void MyCharacterPet::OnFinishedAnimation() {
    PlaceUnder(LayerFor(eCustomerPosType::BackCustomer));
    PlayFrames(Looped(eAnimaitonType::StandBy, kRestTime));
    m_idle.SetSteps(DrawIdleSteps());
    m_idle.Pause(kRestTime);
    JoinTickList();
}

void MyCharacterPet::OnFinishedGoToSeat() {
    OnFinishedAnimation();
    // Has to follow OnFinishedAnimation, which has just put the pet in the back layer. Upper
    // seats, and numbers that are no seat, leave it there.
    if (IsSeat(m_tempSeatSeq) && !IsUpperSeat(m_tempSeatSeq)) PlaceUnder(*m_layers.frontFood);
}

// The screen is looked up on each call, so a walk that outlasts a change of screen moves to the
// new screen's layer at its next callback.
Node& MyCharacterPet::LayerFor(eCustomerPosType posType) const {
    const eUIType screen = GameManager::Instance().currentUIType();
    if (screen == eUIType::Title) return *m_layers.title;
    if (screen == eUIType::Solvarra) return *m_layers.solvarra;
    switch (posType) {
        case eCustomerPosType::FrontChair: return *m_layers.frontChair;
        case eCustomerPosType::FrontTable: return *m_layers.frontTable;
        case eCustomerPosType::FrontFood: return *m_layers.frontFood;
        case eCustomerPosType::FrontCounter: return *m_layers.frontCounter;
        default: return *m_layers.backCustomer;
    }
}

void MyCharacterPet::PlaceUnder(Node& layer) {
    GetNode().SetParent(layer);
    GetNode().SetAsFirstSibling();
    m_moveAni->RefreshPetDirection(eDirectionType::None);
}

// Works on top of RefreshPetDirection, which mirrors the whole pet: with both at Left the two
// mirrors cancel out.
void MyCharacterPet::Face(eDirectionType directionType) {
    if (directionType == eDirectionType::Left) m_imgGroup->SetScale({-1, 1});
    if (directionType == eDirectionType::Right) m_imgGroup->SetScale({1, 1});
}

}  // namespace solvarra
