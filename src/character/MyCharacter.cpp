/*
 * Handles how the cat looks and which layer it stands in, and sorts the messages it receives. Job
 * messages go on to `RequestJob`, while payment and fever messages act here directly. During a
 * walk `OnArriveWayPointAnimation` sets pose, plates and layer from what the route reports. The
 * pose is kept in `m_directionType` and `m_moveType`, so a change to one can reuse the other.
 * `SetParentPosition` must have run before the cat is moved to a layer, since `MoveToLayer`
 * dereferences those nodes.
 */
#include "character/MyCharacter.h"

#include "character/MyCharacterAlertBox.h"
#include "character/MyCharacterMove.h"
#include "character/routes/CatRoutes.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNSweatAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kProgressFadeTime = 0.2F;
constexpr float kSparkleInterval = 0.2F;
constexpr float kSweatDropTime = 0.5F;
constexpr float kSweatInterval = 0.2F;

// Offset of the plates from the cat for each facing; another value gives nothing, and the plates
// then stay where they were.
std::optional<Vec2> PlatePosition(eDirectionType facing) {
    switch (facing) {
        case eDirectionType::Left: return Vec2{-40, -10};
        case eDirectionType::Right: return Vec2{40, -10};
        case eDirectionType::Front: return Vec2{0, -40};
        case eDirectionType::Back: return Vec2{0, 45};
        default: return std::nullopt;
    }
}

}  // namespace

void MyCharacter::Awake() {
    m_btn->SetOnClick({this, &MyCharacter::OnClickMyCharacter});
    MessageManager::Instance().AttachListener(eMessageReceiver::MyCharacter, this);
}

void MyCharacter::OnDisable() {
    m_ani->StopSpriteAnimation();
    m_imgWhite->StopSpriteAnimation();
    m_imgWhiteFadeAni->StopAnimation();
    m_sparkleAni->StopSparkleAnimation();
    m_sweatAni->StopSweatAnimation();
    m_progressBar->StopBarAnimation();
}

void MyCharacter::SetParentPosition(Node& solvarra, Node& frontChair, Node& frontTable, Node& frontFood,
                                    Node& frontCounter) {
    m_solvarraPos = &solvarra;
    m_frontChairPos = &frontChair;
    m_frontTablePos = &frontTable;
    m_frontFoodPos = &frontFood;
    m_frontCounterPos = &frontCounter;
}

void MyCharacter::Init() {
    m_feverTime = false;
    m_imgWhite->SetActive(false);
    m_sparkleAni->SetActive(false);
    m_sparkleAni->Init(kSparkleInterval, 0);
    m_sweatAni->SetActive(false);

    StandBy(eDirectionType::Front);
    m_ani->PlaySpriteAnimation();
    SetTappable(false);
    GetNode().SetLocalPosition(cat_routes::kAppearPos);
    DropEverything();
    // -1 means that no stall and no slot has been walked to yet.
    m_tempMarketShopkeeperSeq = -1;
    m_tempMarketItemSeq = -1;
}

void MyCharacter::OpenRestaurant() {
    SetTappable(true);
    MoveToLayer(eCustomerPosType::FrontChair, eSiblingType::First);
}

// Touches neither the queue nor the timers nor the walk, so a job under way still reaches its next
// step.
void MyCharacter::FinishDayTime() {
    SetTappable(false);
    StopProgressBarAnimation();
}

void MyCharacter::ResetRestart() {
    // Drops the short pause that `OnFinishedReturnInitPos` may have started, which would otherwise
    // call `PlayNextStepAnimation` after the reset.
    m_timers.Cancel();
    GameManager::Instance().ClearMyCharacterNextStatusType();
    // The routes to a dirty seat and to the counter are chosen by the job before. A leftover value
    // would pick a route that starts where the cat no longer stands.
    GameManager::Instance().SetPrevMyCharacterStatusType(eMyCharacterStatusType::None);
    SoundManager::Instance().StopEffect_CleanSeat();
    SoundManager::Instance().StopEffect_WashDish();
    DropEverything();

    MoveToLayer(eCustomerPosType::FrontChair, eSiblingType::First);
    m_moveAni->StopAt(cat_routes::kInitPos);
    StandBy(eDirectionType::Front);
}

void MyCharacter::OnMessage(eMessageType msgType, std::string_view msgValue) {
    switch (msgType) {
        case eMessageType::MyCharacter_ServeFood: RequestJob(eMyCharacterStatusType::ServeFood, msgValue); break;
        case eMessageType::MyCharacter_CleanPlate: RequestJob(eMyCharacterStatusType::CleanPlate, msgValue); break;
        case eMessageType::MyCharacter_PlayGoToPayment:
            RequestJob(eMyCharacterStatusType::GoToPayment, msgValue);
            break;
        case eMessageType::MyCharacter_MoveToShopkeeper:
            // Unlike the three jobs, this walk is never queued: if the cat is not standing by, the
            // request is dropped.
            if (m_statusType != eMyCharacterStatusType::StandBy) break;
            // A value that does not yield two whole numbers is ignored, and the cat stays where it
            // is.
            if (const auto fields = ReadFields<int, 2>(msgValue)) {
                const auto [shopkeeperSeq, itemSeq] = *fields;
                PlayMoveAnimation_GoToShopkeeper(shopkeeperSeq, itemSeq);
            }
            break;
        case eMessageType::MyCharacter_OnFinishedPaymentFood:
            // The cat leaves the counter only from `Paymenting`; at any other status the message
            // has no effect.
            if (m_statusType == eMyCharacterStatusType::Paymenting) PlayMoveAnimation_OnFinishedPaymentFood();
            break;
        case eMessageType::MyCharacter_StartMyCharacterFeverTime: StartFeverTime(); break;
        case eMessageType::MyCharacter_FinishMyCharacterFeverTime: FinishFeverTime(); break;
        case eMessageType::MyCharacter_ShowPaymentProgressBarAnimation:
            // The payment speed is used as the duration of the bar, so a larger value makes it
            // fill more slowly.
            ShowProgressBarAnimation(GameManager::Instance().myCharacterPaymentSpeed());
            break;
        case eMessageType::MyCharacter_StopPaymentProgressBarAnimation: StopProgressBarAnimation(); break;
        default: break;
    }
}

void MyCharacter::OnClickMyCharacter() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
}

void MyCharacter::SetTappable(bool tappable) {
    m_btn->SetActive(tappable);
    m_btn->SetInteractable(tappable);
}

void MyCharacter::DropEverything() {
    m_foodBack->SetActive(false);
    m_foodFront->SetActive(false);
    m_alert->SetActive(false);
    m_alert->Init();
    m_progressBoxAni->SetActive(false);
    // These two sets and the flag have to be emptied whenever the queue is. `Admit` refuses a seat
    // that is still listed, so a leftover seat 3 would turn away the next order from seat 3.
    m_tempServeFoodSeatSeqList.clear();
    m_tempCleanSeatSeqList.clear();
    m_isPaymentAdmitted = false;
}

void MyCharacter::ChangeStatusType(eMyCharacterStatusType statusType) {
    // Stored before the message goes out, so a receiver that asks for `statusType()` gets the new
    // value.
    m_statusType = statusType;
    Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_MyCharacterStatus, ToInt(statusType));
}

void MyCharacter::SetPose(eDirectionType directionType, eCharacterMoveType moveType) {
    m_directionType = directionType;
    m_moveType = moveType;
    GameManager& game = GameManager::Instance();
    m_ani->SetSpriteImageArr(game.GetMyCharacterSpriteArr(directionType, moveType));
    // The white frames are fetched only in fever time. `m_feverTime` must therefore be set before
    // the pose if the white shape is to follow the body.
    if (m_feverTime) m_imgWhite->SetSpriteImageArr(game.GetMyCharacterWhiteSpriteArr(directionType, moveType));
}

void MyCharacter::ChangePlatePosition() {
    if (const auto position = PlatePosition(m_directionType)) {
        // Both pictures take the same offset, so the stack and the course stay together: facing
        // `Right` puts each at (40, -10).
        m_foodFront->GetNode().SetLocalPosition(*position);
        m_foodBack->GetNode().SetLocalPosition(*position);
    }
}

// Changes the parent first and the order among its children second, since the order counts within
// the new parent. An unlisted `posType` keeps the parent, but `siblingType` is still applied.
void MyCharacter::MoveToLayer(eCustomerPosType posType, eSiblingType siblingType) {
    Node& node = GetNode();
    switch (posType) {
        case eCustomerPosType::FrontChair:
            node.SetParent(*m_frontChairPos);
            // `FrontChair` puts the cat first even when no order is asked for; `Last` below still
            // overrides this.
            node.SetAsFirstSibling();
            break;
        case eCustomerPosType::FrontTable: node.SetParent(*m_frontTablePos); break;
        case eCustomerPosType::FrontFood: node.SetParent(*m_frontFoodPos); break;
        case eCustomerPosType::FrontCounter: node.SetParent(*m_frontCounterPos); break;
        default: break;
    }
    if (siblingType == eSiblingType::First) node.SetAsFirstSibling();
    if (siblingType == eSiblingType::Last) node.SetAsLastSibling();
}

RouteWalker::Listeners MyCharacter::Then(Step atEnd) {
    // The first listener hears of the legs of the walk, the second is the step that follows it.
    return {{this, &MyCharacter::OnArriveWayPointAnimation}, {this, atEnd}};
}

void MyCharacter::OnArriveWayPointAnimation(eDirectionType directionType, eCustomerPosType posType,
                                            eSiblingType siblingType) {
    // Only the facing changes here; the kind of movement set earlier is passed back in. This comes
    // before `ChangePlatePosition`, which reads the new facing.
    SetPose(directionType, m_moveType);
    ChangePlatePosition();
    MoveToLayer(posType, siblingType);
}

void MyCharacter::ShowProgressBarAnimation(float durationTime) {
    // `DropEverything` deactivates the box, so it is activated again before it fades in.
    m_progressBoxAni->SetActive(true);
    m_progressBoxAni->PlayAppearAnimation(kProgressFadeTime);
    // Starts again from empty each time, so nothing is left of the bar before.
    m_progressBar->Init(0, 1, durationTime);
    m_progressBar->PlayBarAnimation();
}

void MyCharacter::StopProgressBarAnimation() {
    m_progressBar->StopBarAnimation();
    // A fade starts from opaque, so a box that has faded already would flash up again.
    if (m_progressBoxAni->GetNode().GroupAlpha() > 0 || m_progressBoxAni->IsPlay()) {
        // `IsPlay` also lets through a box whose fade-in has only just begun and whose alpha may
        // still be 0.
        m_progressBoxAni->PlayDisappearAnimation(kProgressFadeTime);
    }
}

void MyCharacter::StartFeverTime() {
    // Has to come before `SetPose` below, which would otherwise leave the white shape with its old
    // frames.
    m_feverTime = true;
    m_sparkleAni->SetActive(true);
    m_sparkleAni->PlaySparkleAnimation();
    m_sweatAni->SetActive(true);
    m_sweatAni->Init(kSweatDropTime, kSweatInterval, kSweatInterval);
    m_sweatAni->PlaySweatAnimation();

    // The body starts over with its white shape, so that the two show the same frame.
    m_imgWhite->SetActive(true);
    SetPose(m_directionType, m_moveType);
    // Both are stopped before either is started; a single loop would restart the body while the
    // white shape was still running.
    for (QNSpriteAnimation* frames : {m_ani, m_imgWhite}) frames->StopSpriteAnimation();
    for (QNSpriteAnimation* frames : {m_ani, m_imgWhite}) frames->PlaySpriteAnimation();
    m_imgWhiteFadeAni->PlayAnimation();
}

void MyCharacter::FinishFeverTime() {
    // From here on `SetPose` leaves the white shape alone, and the next `StartFeverTime` gives it
    // fresh frames.
    m_feverTime = false;
    m_sparkleAni->StopSparkleAnimation();
    m_sweatAni->StopSweatAnimation();
    m_sweatAni->SetActive(false);
    m_imgWhite->StopSpriteAnimation();
    m_imgWhite->SetActive(false);
    m_imgWhiteFadeAni->StopAnimation();
}

int MyCharacter::X() const {
    // The cast cuts towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    return static_cast<int>(GetNode().LocalPosition().x);
}

int MyCharacter::Y() const {
    return static_cast<int>(GetNode().LocalPosition().y);
}

}  // namespace solvarra
