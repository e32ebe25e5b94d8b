/*
 * Turns each of the pet's moves into a route from pet_routes and walks it with the base class.
 * Moves that bring the pet into view first put it at a fixed point with StopAt, while most others
 * build the route from Here(), the pet's place when the walk starts. Travel between places runs at
 * kTravelSpeed and work at WorkSpeed(). Two finishing moves look at the cat's next job and may
 * skip their walk, which still uses the listeners.
 */
#include "character/MyCharacterPetMove.h"

#include "character/routes/CatRoutes.h"
#include "character/routes/PetRoutes.h"
#include "engine/scene/Node.h"
#include "state/GameManager.h"

namespace solvarra {

void MyCharacterPetMove::PlayMoveAnimation_GoOutMyHome(Listeners listeners) {
    StopAt(pet_routes::kTitlePos);
    TurnAndWalk(pet_routes::GoOutMyHome(), kTravelSpeed, std::move(listeners));
}

// Calls Walk directly, so the route's opening turn is not applied and the pet keeps the mirroring
// it has.
void MyCharacterPetMove::PlayMoveAnimation_DisappearFromMyHome(Listeners listeners) {
    Walk(pet_routes::DisappearFromMyHome(), kTravelSpeed, std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_AppearFromTitle(Listeners listeners) {
    StopAt(cat_routes::kAppearPos);
    TurnAndWalk(pet_routes::AppearFromTitle(), kTravelSpeed, std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_GoToSolvarra(Listeners listeners) {
    TurnAndWalk(pet_routes::GoToSolvarra(), kTravelSpeed, std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_AppearSolvarra(Listeners listeners) {
    // Takes x from the appearing point and y from the goal, so the straight walk that follows is
    // level.
    StopAt({cat_routes::kAppearPos.x, pet_routes::kSolvarraPos.y});
    WalkStraight(pet_routes::kSolvarraPos, std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_GoToShopkeeper(const StallWalk& walk, Vec2 myCharacterPos,
                                                          Listeners listeners) {
    // The two positions belong to different moments: Here() is read now, after the pet's delay,
    // while myCharacterPos was reported when the cat set out.
    TurnAndWalk(pet_routes::GoToShopkeeper(Here(), myCharacterPos, walk), WorkSpeed(), std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_ExitSolvarra(int shopkeeperSeq, Vec2 myCharacterPos, Listeners listeners) {
    TurnAndWalk(pet_routes::ExitSolvarra(Here(), myCharacterPos, shopkeeperSeq), kTravelSpeed, std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_AppearFromSolvarra(Listeners listeners) {
    StopAt(cat_routes::kStreetEndPos);
    TurnAndWalk(pet_routes::AppearFromSolvarra(), kTravelSpeed, std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_GoToCountertop(eFoodCategoryType foodCategoryType, Listeners listeners) {
    TurnAndWalk(pet_routes::GoToCountertop(Here(), foodCategoryType), WorkSpeed(), std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_GoToServeFood(int seatSeq, eFoodCategoryType foodCategoryType,
                                                         Vec2 myCharacterPos, Listeners listeners) {
    TurnAndWalk(pet_routes::GoToServeFood(Here(), myCharacterPos, seatSeq, foodCategoryType), WorkSpeed(),
                std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_FinishServeFood(int seatSeq, Vec2 myCharacterPos, Listeners listeners) {
    // Only a payment is checked here, so with a clearing next the pet still takes the finishing
    // route.
    if (GameManager::Instance().CheckMyCharacterNextStatusType(eMyCharacterStatusType::GoToPayment)) {
        SkipWalk(std::move(listeners));
        // A skipped walk has no opening turn to set the mirror, so it is reset here.
        RefreshPetDirection(eDirectionType::None);
    } else {
        TurnAndWalk(pet_routes::FinishServeFood(Here(), myCharacterPos, seatSeq), WorkSpeed(), std::move(listeners));
    }
}

void MyCharacterPetMove::PlayMoveAnimation_GoToCleanSeat(eMyCharacterStatusType prevStatusType, int prevSeatSeq,
                                                         int seatSeq, Vec2 myCharacterPos, Listeners listeners) {
    // The previous status comes first here but last in MyCharacterPet::PlayGoToCleanSeat. The two
    // seats are both int, so swapping them would compile and give the wrong route.
    TurnAndWalk(pet_routes::GoToCleanSeat(Here(), myCharacterPos, prevStatusType, prevSeatSeq, seatSeq), WorkSpeed(),
                std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_GoToSink(int seatSeq, Vec2 myCharacterPos, Listeners listeners) {
    TurnAndWalk(pet_routes::GoToSink(Here(), myCharacterPos, seatSeq), WorkSpeed(), std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_FinishSink(Listeners listeners) {
    TurnAndWalk(pet_routes::FinishSink(Here()), WorkSpeed(), std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_GoToPayment(eMyCharacterStatusType prevStatusType, int seatSeq,
                                                       Vec2 myCharacterPos, Listeners listeners) {
    TurnAndWalk(pet_routes::GoToPayment(Here(), myCharacterPos, prevStatusType, seatSeq), WorkSpeed(),
                std::move(listeners));
}

void MyCharacterPetMove::PlayMoveAnimation_FinishPayment(Listeners listeners) {
    if (GameManager::Instance().CheckMyCharacterNextStatusType(eMyCharacterStatusType::CleanPlate)) {
        SkipWalk(std::move(listeners));
    } else {
        TurnAndWalk(pet_routes::FinishPayment(), WorkSpeed(), std::move(listeners));
    }
}

// Unlike MyCharacterPet::Face, this does not ignore other facings: None, Front and Back set the
// scale to 1 just as Right does.
void MyCharacterPetMove::RefreshPetDirection(eDirectionType directionType) {
    GetNode().SetScale({directionType == eDirectionType::Left ? -1 : 1, 1});
}

void MyCharacterPetMove::TurnAndWalk(const Route& route, float speed, Listeners listeners) {
    // Turns before walking, so that a listener called during the walk has the last word;
    // MyCharacterPet's waypoint listener resets this mirror through PlaceUnder.
    RefreshPetDirection(route.openingTurn);
    Walk(route, speed, std::move(listeners));
}

}  // namespace solvarra
