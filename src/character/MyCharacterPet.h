#pragma once

#include "character/RouteWalker.h"
#include "floor/visitors/IdleProgram.h"
#include "framework/UpdateManager.h"
#include "framework/anim/PendingActions.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class MyCharacterPetMove;
class QNFadeAnimation;
class QNSpriteAnimation;

/// A chicken that follows the cat. It makes each of the cat's moves a moment later, and idles in between.
class MyCharacterPet : public Component, public IUpdateable {
public:
    /// How far it lags behind the cat on most moves, in seconds.
    static constexpr float PAUSE_TIME = 0.18F;

    /// Those of the restaurant are listed from back to front.
    struct Layers {
        Node* title = nullptr;
        Node* solvarra = nullptr;
        Node* backCustomer = nullptr;
        Node* frontChair = nullptr;
        Node* frontTable = nullptr;
        Node* frontFood = nullptr;
        Node* frontCounter = nullptr;
    };

    void Build(Node& root);
    void Init();
    void SetParentPosition(const Layers& layers) { m_layers = layers; }
    void DisableBtn();
    void EnableBtn();
    /// Forgets the move that it is making and those still to come, and idles at its place in the restaurant.
    void WaitAtHome();
    /// Stops idling and showing frames.
    void StopAnimation();

    // The cat's moves. `myCharacterPos` is where the cat set out.
    void GoOutMyHome();
    void DisappearFromMyHome();
    void PlayAppearFromTitle();
    void PlayGoToSolvarra();
    void PlayAppearSolvarra();
    void PlayGoToShopkeeper(const StallWalk& walk, Vec2 myCharacterPos);
    void PlayExitSolvarra(int shopkeeperSeq, Vec2 myCharacterPos);
    void PlayAppearFromSolvarra();
    void PlayGoToCountertop(eFoodCategoryType foodCategoryType);
    void PlayGoToServeFood(int seatSeq, Vec2 myCharacterPos);
    void PlayFinishServeFood(int seatSeq, Vec2 myCharacterPos);
    void PlayGoToCleanSeat(int prevSeatSeq, int seatSeq, Vec2 myCharacterPos, eMyCharacterStatusType prevStatusType);
    void PlayGoToSink(int seatSeq, Vec2 myCharacterPos);
    void PlayFinishSink();
    void PlayGoToPayment(int seatSeq, Vec2 myCharacterPos, eMyCharacterStatusType prevStatusType);
    void PlayOnFinishedPayment();

    void QN_OnUpdate() override;

private:
    void Awake() override;
    void OnDisable() override { StopAnimation(); }
    void OnClickBtn();

    /// After the delay, `start` places the pet and starts its route, and the pet is shown walking.
    template <class Start>
    void Follow(float delay, Start start);
    void PlayGoToCleanSeatConfirm();
    void PlayGoToPaymentConfirm();
    void PlayWalk();
    void PlayFrames(const AnimalAnimationData& step);

    /// For a walk: the pet follows its legs, and `atEnd`, if any, comes after it.
    RouteWalker::Listeners Then(void (MyCharacterPet::*atEnd)());
    RouteWalker::Listeners ThenIdle() { return Then(&MyCharacterPet::OnFinishedAnimation); }
    void OnArriveWayPointAnimation(eDirectionType directionType, eCustomerPosType posType, eSiblingType siblingType);
    void OnFinishedAnimation();
    void OnFinishedGoToSeat();

    /// The title and the market have one layer each, whatever a route says.
    Node& LayerFor(eCustomerPosType posType) const;
    /// Behind all else in the layer.
    void PlaceUnder(Node& layer);
    /// Turns the pictures left or right; any other facing leaves them.
    void Face(eDirectionType directionType);

    Button* m_btn = nullptr;
    /// Mirrored while the pet looks left.
    Node* m_imgGroup = nullptr;
    QNSpriteAnimation* m_ani = nullptr;
    QNFadeAnimation* m_fadeAni = nullptr;
    MyCharacterPetMove* m_moveAni = nullptr;
    Layers m_layers;

    IdleProgram m_idle;
    PendingActions m_delayedMoves;

    // What the cat reported last. A delayed move reads these when it starts, so a newer report wins.
    StallWalk m_stallWalk;
    Vec2 m_myCharacterPos;
    int m_tempSeatSeq = 0;
    int m_tempPrevSeatSeq = 0;
    eFoodCategoryType m_foodCategoryType = eFoodCategoryType::None;
    eMyCharacterStatusType m_prevStatusType = eMyCharacterStatusType::None;
};

}  // namespace solvarra
