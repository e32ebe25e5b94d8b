// The cat's walks outside business hours: in from home, to the market and its stalls, and back.

#include "character/MyCharacter.h"
#include "character/MyCharacterMove.h"
#include "character/routes/Route.h"
#include "engine/scene/Node.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

/// From the start of a walk until its door opens.
constexpr float kDoorDelayComingIn = 0.7F;
constexpr float kDoorDelayGoingOut = 0.8F;

}  // namespace

// The callback is stored before the move starts, and OnFinishedAppearAnimation runs it at the end.
// The two market appearances share the same field, so an appearance begun before the last one has
// ended replaces the earlier caller's callback. The timer opens the left door while the cat is
// already on its way.
void MyCharacter::PlayAnimation_AppearFromTitle(OnFinishedAppearAnimationCallback callback) {
    m_onFinishedAppearAnimationCallback = std::move(callback);
    m_fadeAni->PlayAppearAnimation();
    SetOut(eMyCharacterStatusType::GoToMyRestaurant, eDirectionType::Right);
    m_moveAni->PlayMoveAnimation_AppearFromTitle(Then(&MyCharacter::OnFinishedAppearAnimation));
    Send(eMessageReceiver::PetController, eMessageType::PetController_AppearFromTitle);
    m_timers.After(kDoorDelayComingIn, [this] { PlayOpenDoorLeftAnimation(); });
}

// The cat ends off screen, so OnFinishedLeaveScreen just runs the callback, and the status stays
// GoToSolvarra. PlayMoveAnimation_AppearSolvarra sets the same status again for the second half of
// the trip.
void MyCharacter::PlayMoveAnimation_GoToSolvarra(OnFinishedMoveAnimationCallback callback) {
    m_onFinishedMoveAnimationCallback = std::move(callback);
    SetOut(eMyCharacterStatusType::GoToSolvarra, eDirectionType::Right);
    m_moveAni->PlayMoveAnimation_GoToSolvarra(Then(&MyCharacter::OnFinishedLeaveScreen));
    Send(eMessageReceiver::PetController, eMessageType::PetController_GoToSolvarra);
    m_timers.After(kDoorDelayGoingOut, [this] { PlayOpenDoorRightAnimation(); });
}

void MyCharacter::PlayMoveAnimation_AppearSolvarra(OnFinishedAppearAnimationCallback callback) {
    m_onFinishedAppearAnimationCallback = std::move(callback);
    m_fadeAni->PlayAppearAnimation();
    SetOut(eMyCharacterStatusType::GoToSolvarra, eDirectionType::Right);
    m_moveAni->PlayMoveAnimation_AppearSolvarra(Then(&MyCharacter::OnFinishedAppearSolvarra));
    Send(eMessageReceiver::PetController, eMessageType::PetController_AppearSolvarra);
}

void MyCharacter::PlayMoveAnimation_GoToShopkeeper(int shopkeeperSeq, int itemSeq) {
    // The fields name the stall and item headed for from the moment of setting out, and
    // std::exchange hands back the ones before. With 0 and 2 stored, a call with 3 and 1 walks
    // from stall 0, item 2 to stall 3, item 1, and leaves 3 and 1 stored for the next walk.
    const int prevShopkeeperSeq = std::exchange(m_tempMarketShopkeeperSeq, shopkeeperSeq);
    const int prevItemSeq = std::exchange(m_tempMarketItemSeq, itemSeq);
    SoundManager::Instance().StartEffect_Walk();
    SetOut(eMyCharacterStatusType::GoToShopkeeper, GameManager::GetDirectionType_MoveToShopkeeper_First(
                                                       prevShopkeeperSeq, shopkeeperSeq, prevItemSeq, itemSeq));
    m_moveAni->PlayMoveAnimation_GoToShopkeeper({prevShopkeeperSeq, shopkeeperSeq, prevItemSeq, itemSeq},
                                                Then(&MyCharacter::OnFinishedGoToShopkeeper));
    // PetController reads six ints back in this order, so a change here must be made in its Relay
    // as well.
    Send(eMessageReceiver::PetController, eMessageType::PetController_GoToShopkeeper, prevShopkeeperSeq, shopkeeperSeq,
         prevItemSeq, itemSeq, X(), Y());
}

void MyCharacter::PlayMoveAnimation_ExitSolvarra(OnFinishedMoveAnimationCallback callback) {
    m_onFinishedMoveAnimationCallback = std::move(callback);
    // No stall, -1, counts as odd.
    const bool isOddStall = m_tempMarketShopkeeperSeq % 2 != 0;
    eDirectionType facing = isOddStall ? eDirectionType::Left : eDirectionType::Right;
    // Away from the first stall the way out begins with a walk along the row to the middle aisle: the cat looks where
    // it goes, as its pets do.
    const float x = GetNode().LocalPosition().x;
    // Position 0 is the middle aisle: from there no level leg remains, and the facing by stall
    // number stands. At stall 3 and x = 200 the cat turns towards 0; at stall 2 and x = 0 it keeps
    // Right.
    if (m_tempMarketShopkeeperSeq != 0 && x != 0) facing = FacingAlongRow(x, 0);
    SetOut(eMyCharacterStatusType::GoToMyRestaurant, facing);
    m_moveAni->PlayMoveAnimation_ExitSolvarra(m_tempMarketShopkeeperSeq, Then(&MyCharacter::OnFinishedLeaveScreen));
    Send(eMessageReceiver::PetController, eMessageType::PetController_ExitSolvarra, m_tempMarketShopkeeperSeq, X(),
         Y());
}

void MyCharacter::PlayMoveAnimation_AppearFromSolvarra(OnFinishedAppearAnimationCallback callback) {
    m_onFinishedAppearAnimationCallback = std::move(callback);
    m_fadeAni->PlayAppearAnimation();
    SetOut(eMyCharacterStatusType::GoToMyRestaurant, eDirectionType::Left);
    m_moveAni->PlayMoveAnimation_AppearFromSolvarra(Then(&MyCharacter::OnFinishedAppearAnimation));
    Send(eMessageReceiver::PetController, eMessageType::PetController_AppearFromSolvarra);
    m_timers.After(kDoorDelayComingIn, [this] { PlayOpenDoorRightAnimation(); });
}

// The direction has to be that of the route's first leg. A RouteWalker tells its listener how to
// show the later legs but not the first, so a wrong one here would show until the first turn.
void MyCharacter::SetOut(eMyCharacterStatusType statusType, eDirectionType directionType) {
    ChangeStatusType(statusType);
    SetPose(directionType, eCharacterMoveType::Walk);
}

void MyCharacter::StandBy(eDirectionType directionType) {
    ChangeStatusType(eMyCharacterStatusType::StandBy);
    SetPose(directionType, eCharacterMoveType::StandBy);
}

void MyCharacter::PlayOpenDoorLeftAnimation() {
    Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_OpenLeftDoorAni);
}

void MyCharacter::PlayOpenDoorRightAnimation() {
    Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_OpenRightDoorAni);
}

// Ends the sound that PlayMoveAnimation_GoToShopkeeper started. No callback is run, as that walk
// takes none.
void MyCharacter::OnFinishedGoToShopkeeper() {
    SoundManager::Instance().StopEffect_Walk();
    StandBy(eDirectionType::Back);
    GetNode().SetParent(*m_solvarraPos);
}

void MyCharacter::OnFinishedAppearAnimation() {
    SoundManager::Instance().StopEffect_Walk();
    StandBy(eDirectionType::Front);
    MoveToLayer(eCustomerPosType::FrontChair, eSiblingType::First);
    // Comes last, so that a callback which starts the next walk is not undone by StandBy and
    // MoveToLayer.
    m_onFinishedAppearAnimationCallback.RunOnce();
}

void MyCharacter::OnFinishedAppearSolvarra() {
    StandBy(eDirectionType::Front);
    GetNode().SetParent(*m_solvarraPos);
    m_onFinishedAppearAnimationCallback.RunOnce();
}

void MyCharacter::OnFinishedLeaveScreen() {
    m_onFinishedMoveAnimationCallback.RunOnce();
}

}  // namespace solvarra
