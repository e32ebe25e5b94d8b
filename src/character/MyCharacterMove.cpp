/*
 * Chooses a route from `cat_routes` and a speed for each walk of the cat, and hands both to the
 * walker with the caller's listeners. Most routes are built from `Here()`, so they depend on where
 * the cat stands at the moment of the call. The walks onto a screen put the cat at a fixed point
 * first. After serving or payment, a waiting job can replace the walk with `SkipWalk`.
 */
#include "character/MyCharacterMove.h"

#include "character/routes/CatRoutes.h"
#include "state/GameManager.h"

namespace solvarra {

void MyCharacterMove::PlayMoveAnimation_AppearFromTitle(Listeners listeners) {
    // This route takes no starting position, so the cat has to be put at its start first.
    StopAt(cat_routes::kAppearPos);
    Walk(cat_routes::AppearFromTitle(), kTravelSpeed, std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_GoToSolvarra(Listeners listeners) {
    Walk(cat_routes::GoToSolvarra(), kTravelSpeed, std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_AppearSolvarra(Listeners listeners) {
    StopAt(cat_routes::kAppearPos);
    // Goes directly to one point, with no route and no speed of its own.
    WalkStraight(cat_routes::kSolvarraPos, std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_GoToShopkeeper(const StallWalk& walk, Listeners listeners) {
    // The walk between stalls goes at work speed, while entering and leaving the screen use
    // `kTravelSpeed`.
    Walk(cat_routes::GoToShopkeeper(Here(), walk), WorkSpeed(), std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_ExitSolvarra(int shopkeeperSeq, Listeners listeners) {
    Walk(cat_routes::ExitSolvarra(Here(), shopkeeperSeq), kTravelSpeed, std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_AppearFromSolvarra(Listeners listeners) {
    StopAt(cat_routes::kStreetEndPos);
    Walk(cat_routes::AppearFromSolvarra(), kTravelSpeed, std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_GoToCountertop(eFoodCategoryType foodCategoryType, Listeners listeners) {
    Walk(cat_routes::GoToCountertop(Here(), foodCategoryType), WorkSpeed(), std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_GoToServeFood(int seatSeq, Listeners listeners) {
    Walk(cat_routes::GoToServeFood(Here(), seatSeq), WorkSpeed(), std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_FinishServeFood(int seatSeq, Listeners listeners) {
    const GameManager& game = GameManager::Instance();
    // Payment and cleaning can set out from the served seat, since their routes take the previous
    // job and seat. A waiting `ServeFood` does not skip: with only that in the queue the cat walks
    // the finishing route first.
    if (game.CheckMyCharacterNextStatusType(eMyCharacterStatusType::GoToPayment) ||
        game.CheckMyCharacterNextStatusType(eMyCharacterStatusType::CleanPlate)) {
        SkipWalk(std::move(listeners));
    } else {
        Walk(cat_routes::FinishServeFood(Here(), seatSeq), WorkSpeed(), std::move(listeners));
    }
}

void MyCharacterMove::PlayMoveAnimation_GoToCleanSeat(int prevSeatSeq, int seatSeq, Listeners listeners) {
    // `StartJob` stores the new kind only after this call, so the value read here is still the job
    // before. Storing it earlier would make each cleaning look as if it followed another cleaning.
    const eMyCharacterStatusType prevJob = GameManager::Instance().tempPrevMyCharacterStatusType();
    Walk(cat_routes::GoToCleanSeat(Here(), prevJob, prevSeatSeq, seatSeq), WorkSpeed(), std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_GoToSink(int seatSeq, Listeners listeners) {
    Walk(cat_routes::GoToSink(Here(), seatSeq), WorkSpeed(), std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_FinishSink(Listeners listeners) {
    // Walked whatever is waiting, unlike the ends of serving and payment.
    Walk(cat_routes::FinishSink(Here()), WorkSpeed(), std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_GoToPayment(int prevSeatSeq, Listeners listeners) {
    // Read before `StartJob` overwrites it, as for cleaning; it tells the route which job the cat
    // is coming from.
    const eMyCharacterStatusType prevJob = GameManager::Instance().tempPrevMyCharacterStatusType();
    Walk(cat_routes::GoToPayment(Here(), prevJob, prevSeatSeq), WorkSpeed(), std::move(listeners));
}

void MyCharacterMove::PlayMoveAnimation_FinishPayment(Listeners listeners) {
    // Only a waiting `CleanPlate` lets the cat set out straight from the counter. With just a
    // `ServeFood` in the queue it walks the finishing route.
    if (GameManager::Instance().CheckMyCharacterNextStatusType(eMyCharacterStatusType::CleanPlate)) {
        SkipWalk(std::move(listeners));
    } else {
        Walk(cat_routes::FinishPayment(Here()), WorkSpeed(), std::move(listeners));
    }
}

}  // namespace solvarra
