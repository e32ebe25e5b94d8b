// The steps of serving, of clearing and washing up, and of taking payments.

#include <algorithm>
#include <array>

#include "character/JobTutorial.h"
#include "character/MyCharacter.h"
#include "character/MyCharacterAlertBox.h"
#include "character/MyCharacterMove.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr eMessageReceiver kFloor = eMessageReceiver::UIMyRestaurant;
constexpr eMessageReceiver kPets = eMessageReceiver::PetController;

constexpr float kPlateScale = 4;
// Upper limit for the number in the stack's sprite name, so a larger plate count shows the picture
// for 10.
constexpr int kTallestPlateStack = 10;
constexpr Vec2 kDishPickedUpAt{0, -45};
constexpr Vec2 kStackPickedUpAt{0, 40};

constexpr auto Left = eDirectionType::Left;
constexpr auto Right = eDirectionType::Right;
constexpr auto Front = eDirectionType::Front;
constexpr auto Back = eDirectionType::Back;

/// Which way the cat looks at a seat: while it works there, and as it sets out from there.
struct SeatFacings {
    eDirectionType handingOver;
    // Differs from handingOver at seat 7 alone, where the cat looks Back to hand over and Front to
    // clear.
    eDirectionType clearing;
    eDirectionType toHome;
    // Same as toHome except at seat 4 (Right instead of Back) and seat 6 (Left instead of Back).
    eDirectionType toSink;
    eDirectionType toTill;
    /// By the seat to clear.
    std::array<eDirectionType, kSeatCount> toSeat;
};

// clang-format off
constexpr std::array<SeatFacings, kSeatCount> kSeatFacings = {{
    {Front, Front, Back,  Back,  Back,  {Front, Right, Back,  Back,  Left,  Back,  Right, Back}},
    {Front, Front, Back,  Back,  Back,  {Left,  Front, Back,  Back,  Left,  Back,  Right, Back}},
    {Back,  Back,  Left,  Left,  Front, {Left,  Left,  Front, Right, Left,  Left,  Front, Right}},
    {Back,  Back,  Right, Right, Front, {Right, Right, Left,  Front, Front, Left,  Right, Right}},
    {Front, Front, Back,  Right, Back,  {Front, Front, Back,  Back,  Front, Back,  Front, Back}},
    {Back,  Back,  Right, Right, Right, {Right, Right, Right, Right, Right, Right, Right, Right}},
    {Front, Front, Back,  Left,  Back,  {Left,  Left,  Left,  Left,  Left,  Left,  Left,  Left}},
    {Back,  Front, Left,  Left,  Left,  {Left,  Left,  Left,  Left,  Left,  Left,  Left,  Left}},
}};
// clang-format on

const SeatFacings& FacingsAt(int seat) {
    // Rows are indexed by seat number, so their order must not change. A number outside the table,
    // negative ones included, makes at() throw. Example: FacingsAt(2).toSeat.at(3) is Right, the
    // way the cat turns when it leaves seat 2 to clear seat 3.
    return kSeatFacings.at(static_cast<std::size_t>(seat));
}

void Carry(Image& plate, std::string_view spriteName, Vec2 position) {
    plate.SetActive(true);
    plate.SetSprite(GameManager::Instance().GetSprite(spriteName, "Common"));
    // Comes after SetSprite, because the size is worked out from the plate with its new picture.
    plate.GetNode().SetSize(GameManager::GetSpriteSize(plate, kPlateScale));
    plate.GetNode().SetLocalPosition(position);
}

/// With nothing waiting the cat walks all the way home, so the next job need not know where this one ended.
void ForgetJobIfNoneWaits() {
    GameManager& game = GameManager::Instance();
    if (game.GetMyCharacterNextStatusTypeCount() == 0) game.SetPrevMyCharacterStatusType(eMyCharacterStatusType::None);
}

}  // namespace

// Serving

void MyCharacter::PlayMoveAnimation_GoToCountertop() {
    SetOut(eMyCharacterStatusType::GoToCountertop, m_job.category == eFoodCategoryType::Drink ? Left : Right);
    m_foodFront->SetActive(false);
    m_moveAni->PlayMoveAnimation_GoToCountertop(m_job.category, Then(&MyCharacter::OnFinishedGoToCountertop));
    Send(kPets, eMessageType::PetController_GoToCountertop, ToInt(m_job.category));
}

// Second step of the serving chain. Each arrival starts a timed Work, and its end starts the next
// walk: countertop, seat, then home. For Food the floor gets the same number of seconds, so its
// cooking animation can match the progress bar.
void MyCharacter::OnFinishedGoToCountertop() {
    SetPose(Back, eCharacterMoveType::Work);
    StandInFrontOfTables(false);
    m_alert->SetActive(false);
    SoundManager::Instance().PlayEffect(eSoundEffectType::TakeOutFood);
    const float seconds = GameManager::Instance().myCharacterTakeOutFoodSpeed();
    Work(seconds, &MyCharacter::PlayMoveAnimation_GoToServeFood);
    if (m_job.category == eFoodCategoryType::Food)
        Send(kFloor, eMessageType::UIMyRestaurant_PlayCookAnimation, seconds);
}

void MyCharacter::PlayMoveAnimation_GoToServeFood() {
    SetOut(eMyCharacterStatusType::ServeFood, Front);
    Carry(*m_foodFront, "Food", kDishPickedUpAt);
    StandInFrontOfTables(false);
    m_alert->SetActive(false);
    StopProgressBarAnimation();
    m_moveAni->PlayMoveAnimation_GoToServeFood(m_job.seat, Then(&MyCharacter::OnFinishedGoToServeFood));
    // X() and Y() are read as the walk begins, because the pets build their routes from the point
    // where the cat set out.
    Send(kPets, eMessageType::PetController_GoToServeFood, m_job.seat, X(), Y());
    Send(kFloor, eMessageType::UIMyRestaurant_RefreshRemainItem, ToInt(m_job.category));
}

void MyCharacter::OnFinishedGoToServeFood() {
    SetPose(FacingsAt(m_job.seat).handingOver, eCharacterMoveType::StandBy);
    ChangePlatePosition();
    // Stands in front at upper seats too, unlike clearing, which does so at lower seats alone.
    StandInFrontOfTables(true);
    Work(GameManager::Instance().myCharacterServeSpeed(), &MyCharacter::PlayMoveAnimation_FinishServeFood);
    // Sent as the handing over begins; OnFinishedServeFood follows when the work time is up and
    // the cat leaves.
    Send(kFloor, eMessageType::UIMyRestaurant_CustomerGetFood, m_job.customerIndex, m_job.seat);
    job_tutorial::OnHandedOver();
}

void MyCharacter::PlayMoveAnimation_FinishServeFood() {
    // Copied first, so that all later lines use the same seat even if a call on the way changes
    // m_job.
    const int seat = m_job.seat;
    SetOut(eMyCharacterStatusType::ReturnStartPos, FacingsAt(seat).toHome);
    m_foodFront->SetActive(false);
    m_foodBack->SetActive(false);
    MoveToLayer(IsUpperSeat(seat) ? eCustomerPosType::FrontTable : eCustomerPosType::FrontFood);
    m_moveAni->PlayMoveAnimation_FinishServeFood(seat, Then(&MyCharacter::OnFinishedReturnInitPos));
    Send(kFloor, eMessageType::UIMyRestaurant_OnFinishedServeFood, m_job.customerIndex);
    Send(kPets, eMessageType::PetController_FinishServeFood, seat, X(), Y());
    PutWorkAway();
    m_tempServeFoodSeatSeqList.erase(seat);
    // Remembers where the cat was last. Going to clear a seat and going to a payment both read
    // this as the served seat, so it has to outlive m_job.
    m_tempServeFoodSeatSeq = seat;
    ForgetJobIfNoneWaits();
}

// Clearing a seat

void MyCharacter::PlayMoveAnimation_GoToCleanSeat() {
    // Read before SetOut, which is given the new status. The previous job decides how the cat sets
    // out: from the till it looks Right for seat 7 and Left for the others; from a served seat the
    // table decides, so 0 to 4 gives Left. After any other job it looks Front and starts behind
    // the tables.
    const eMyCharacterStatusType prevJob = GameManager::Instance().tempPrevMyCharacterStatusType();
    const int servedSeat = m_tempServeFoodSeatSeq;
    const int seat = m_job.seat;
    eDirectionType facing = Front;
    bool inFront = false;
    if (prevJob == eMyCharacterStatusType::GoToPayment) {
        facing = seat == 7 ? Right : Left;
        inFront = true;
    } else if (prevJob == eMyCharacterStatusType::ServeFood) {
        facing = FacingsAt(servedSeat).toSeat.at(static_cast<std::size_t>(seat));
        inFront = !IsUpperSeat(servedSeat);
    }
    SetOut(eMyCharacterStatusType::CleanPlate, facing);
    m_alert->SetActive(true);
    m_alert->PlayCleanSeat();
    StandInFrontOfTables(inFront);
    m_moveAni->PlayMoveAnimation_GoToCleanSeat(servedSeat, seat, Then(&MyCharacter::OnFinishedGoToCleanSeat));
    // The values go in the order in which MyCharacterPet::PlayGoToCleanSeat takes them. The
    // previous job is included because the pet picks its own facing, layer and route from it.
    Send(kPets, eMessageType::PetController_GoToCleanSeat, servedSeat, seat, X(), Y(), ToInt(prevJob));
}

void MyCharacter::OnFinishedGoToCleanSeat() {
    SoundManager::Instance().StartEffect_CleanSeat();
    SetPose(FacingsAt(m_job.seat).clearing, eCharacterMoveType::CleanSeat);
    ChangePlatePosition();
    StandInFrontOfTables(!IsUpperSeat(m_job.seat));
    m_alert->SetActive(false);
    Work(GameManager::Instance().myCharacterCleanSeatSpeed(), &MyCharacter::PlayMoveAnimation_GoToSink);
}

void MyCharacter::PlayMoveAnimation_GoToSink() {
    const int seat = m_job.seat;
    // Ends the sound started in OnFinishedGoToCleanSeat. The washing sound is paired in the same
    // way between OnFinishedGoToSink and PlayMoveAnimation_FinishSink, so a new way out of either
    // job has to stop its sound too.
    SoundManager::Instance().StopEffect_CleanSeat();
    SetOut(eMyCharacterStatusType::GoToSink, FacingsAt(seat).toSink);
    // The count is clamped to 1 to 10 and written with two digits: 0 gives FoodEmpty01, 3 gives
    // FoodEmpty03 and 14 gives FoodEmpty10.
    Carry(*m_foodBack, Format("FoodEmpty{0:00}", std::clamp(m_job.plateCount, 1, kTallestPlateStack)),
          kStackPickedUpAt);
    PutWorkAway();
    MoveToLayer(IsUpperSeat(seat) ? eCustomerPosType::FrontChair : eCustomerPosType::FrontFood);
    m_moveAni->PlayMoveAnimation_GoToSink(seat, Then(&MyCharacter::OnFinishedGoToSink));
    Send(kPets, eMessageType::PetController_GoToSink, seat, X(), Y());
    Send(kFloor, eMessageType::UIMyRestaurant_OnFinishedCleanPlate, seat);
}

void MyCharacter::OnFinishedGoToSink() {
    SoundManager::Instance().StartEffect_WashDish();
    ChangeStatusType(eMyCharacterStatusType::WashingDishes);
    m_foodBack->SetActive(false);
    SetPose(Back, eCharacterMoveType::Work);
    StandInFrontOfTables(false);
    // On a short way the bubble may not have faded out yet.
    m_alert->SetActive(false);
    const float seconds = GameManager::Instance().myCharacterWasingSpeed();
    Work(seconds, &MyCharacter::PlayMoveAnimation_FinishSink);
    Send(kFloor, eMessageType::UIMyRestaurant_PlaySinkAnimation, seconds);
    // The seat stays in this list until the cat reaches the sink, although the floor was told that
    // it is cleared when the cat left it.
    m_tempCleanSeatSeqList.erase(m_job.seat);
}

void MyCharacter::PlayMoveAnimation_FinishSink() {
    SoundManager::Instance().StopEffect_WashDish();
    SetOut(eMyCharacterStatusType::ReturnStartPos, Right);
    StandInFrontOfTables(false);
    PutWorkAway();
    m_moveAni->PlayMoveAnimation_FinishSink(Then(&MyCharacter::OnFinishedReturnInitPos));
    Send(kPets, eMessageType::PetController_FinishSink);
    Send(kFloor, eMessageType::UIMyRestaurant_OnFinishedSink);
    ForgetJobIfNoneWaits();
    job_tutorial::OnWashedUp();
}

// Taking payments

void MyCharacter::PlayMoveAnimation_GoToPayment() {
    const eMyCharacterStatusType prevJob = GameManager::Instance().tempPrevMyCharacterStatusType();
    const bool isAtSeat = prevJob == eMyCharacterStatusType::ServeFood;
    const int servedSeat = m_tempServeFoodSeatSeq;
    SetOut(eMyCharacterStatusType::GoToPayment, isAtSeat ? FacingsAt(servedSeat).toTill : Right);
    // The served seat matters only straight after a serving. From upper seat or elsewhere the cat
    // starts behind the tables, from a lower seat in front of them.
    StandInFrontOfTables(isAtSeat && !IsUpperSeat(servedSeat));
    m_moveAni->PlayMoveAnimation_GoToPayment(servedSeat, Then(&MyCharacter::OnFinishedGoToPayment));
    Send(kPets, eMessageType::PetController_GoToPayment, servedSeat, X(), Y(), ToInt(prevJob));
}

/// From here the floor takes the payments of all who stand in line, and says when the cat may go.
void MyCharacter::OnFinishedGoToPayment() {
    // Uses no Work and so sets no timer: the cat stays in this status until
    // PlayMoveAnimation_OnFinishedPaymentFood is called.
    ChangeStatusType(eMyCharacterStatusType::Paymenting);
    SetPose(Front, eCharacterMoveType::StandBy);
    MoveToLayer(eCustomerPosType::FrontFood);
    Send(kFloor, eMessageType::UIMyRestaurant_DisableCustomerAlertBox, m_job.customerIndex);
    Send(kFloor, eMessageType::UIMyRestaurant_PlayPaymentFood);
}

void MyCharacter::PlayMoveAnimation_OnFinishedPaymentFood() {
    SetOut(eMyCharacterStatusType::ReturnStartPos, Left);
    StopProgressBarAnimation();
    MoveToLayer(eCustomerPosType::FrontFood);
    m_moveAni->PlayMoveAnimation_FinishPayment(Then(&MyCharacter::OnFinishedReturnInitPos));
    Send(kPets, eMessageType::PetController_OnFinishedPayment);
    m_isPaymentAdmitted = false;
    ForgetJobIfNoneWaits();
    job_tutorial::OnLeftCounter();
}

// Gives the progress bar and the timer the same length, so the bar fills as the next step begins.
// `next` is called without a check and must not be null.
void MyCharacter::Work(float seconds, Step next) {
    ShowProgressBarAnimation(seconds);
    m_timers.After(seconds, [this, next] { (this->*next)(); });
}

void MyCharacter::PutWorkAway() {
    // Fades the bubble out instead of switching it off, so it can still be visible for a moment
    // after the cat has set out.
    m_alert->PlayDisappearAnimation();
    StopProgressBarAnimation();
}

// Sets both layer and order within it: last among the FrontFood siblings, or first among those of
// FrontChair. Steps that need another combination, such as leaving a seat, call MoveToLayer
// themselves.
void MyCharacter::StandInFrontOfTables(bool inFront) {
    if (inFront) {
        MoveToLayer(eCustomerPosType::FrontFood, eSiblingType::Last);
    } else {
        MoveToLayer(eCustomerPosType::FrontChair, eSiblingType::First);
    }
}

}  // namespace solvarra
