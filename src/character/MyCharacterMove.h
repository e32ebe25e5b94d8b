#pragma once

#include "character/RouteWalker.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

/// Walks the cat along its routes. It changes nothing but the cat's position.
class MyCharacterMove : public RouteWalker {
public:
    void PlayMoveAnimation_AppearFromTitle(Listeners listeners);
    void PlayMoveAnimation_GoToSolvarra(Listeners listeners);
    void PlayMoveAnimation_AppearSolvarra(Listeners listeners);
    void PlayMoveAnimation_GoToShopkeeper(const StallWalk& walk, Listeners listeners);
    void PlayMoveAnimation_ExitSolvarra(int shopkeeperSeq, Listeners listeners);
    void PlayMoveAnimation_AppearFromSolvarra(Listeners listeners);

    void PlayMoveAnimation_GoToCountertop(eFoodCategoryType foodCategoryType, Listeners listeners);
    void PlayMoveAnimation_GoToServeFood(int seatSeq, Listeners listeners);
    /// Ends at once if a payment or a clearing is next, since those set out from the seat.
    void PlayMoveAnimation_FinishServeFood(int seatSeq, Listeners listeners);
    void PlayMoveAnimation_GoToCleanSeat(int prevSeatSeq, int seatSeq, Listeners listeners);
    void PlayMoveAnimation_GoToSink(int seatSeq, Listeners listeners);
    void PlayMoveAnimation_FinishSink(Listeners listeners);
    void PlayMoveAnimation_GoToPayment(int prevSeatSeq, Listeners listeners);
    /// Ends at once if a clearing is next, since that sets out from the till.
    void PlayMoveAnimation_FinishPayment(Listeners listeners);
};

}  // namespace solvarra
