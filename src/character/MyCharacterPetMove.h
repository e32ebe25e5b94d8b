#pragma once

#include "character/RouteWalker.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

/// Walks a pet along its routes. `myCharacterPos` is where the cat set out on the same move.
class MyCharacterPetMove : public RouteWalker {
public:
    void PlayMoveAnimation_GoOutMyHome(Listeners listeners);
    void PlayMoveAnimation_DisappearFromMyHome(Listeners listeners);
    void PlayMoveAnimation_AppearFromTitle(Listeners listeners);
    void PlayMoveAnimation_GoToSolvarra(Listeners listeners);
    void PlayMoveAnimation_AppearSolvarra(Listeners listeners);
    void PlayMoveAnimation_GoToShopkeeper(const StallWalk& walk, Vec2 myCharacterPos, Listeners listeners);
    void PlayMoveAnimation_ExitSolvarra(int shopkeeperSeq, Vec2 myCharacterPos, Listeners listeners);
    void PlayMoveAnimation_AppearFromSolvarra(Listeners listeners);

    void PlayMoveAnimation_GoToCountertop(eFoodCategoryType foodCategoryType, Listeners listeners);
    void PlayMoveAnimation_GoToServeFood(int seatSeq, eFoodCategoryType foodCategoryType, Vec2 myCharacterPos,
                                         Listeners listeners);
    /// Ends at once if a payment is the cat's next job.
    void PlayMoveAnimation_FinishServeFood(int seatSeq, Vec2 myCharacterPos, Listeners listeners);
    void PlayMoveAnimation_GoToCleanSeat(eMyCharacterStatusType prevStatusType, int prevSeatSeq, int seatSeq,
                                         Vec2 myCharacterPos, Listeners listeners);
    void PlayMoveAnimation_GoToSink(int seatSeq, Vec2 myCharacterPos, Listeners listeners);
    void PlayMoveAnimation_FinishSink(Listeners listeners);
    void PlayMoveAnimation_GoToPayment(eMyCharacterStatusType prevStatusType, int seatSeq, Vec2 myCharacterPos,
                                       Listeners listeners);
    /// Ends at once if a clearing is the cat's next job.
    void PlayMoveAnimation_FinishPayment(Listeners listeners);

    /// Mirrors the whole pet for `Left`, and undoes that for any other facing.
    void RefreshPetDirection(eDirectionType directionType);

private:
    void TurnAndWalk(const Route& route, float speed, Listeners listeners);
};

}  // namespace solvarra
