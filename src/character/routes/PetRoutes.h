#pragma once

#include "character/routes/Route.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

/// The ways that a pet walks after the cat. `here` is where the pet sets out, and `cat` where the cat did.
///
/// They are not the cat's routes shifted: a pet stops beside the cat, and often runs up to its heels first.
namespace solvarra::pet_routes {

/// Beside the cat's bed on the title screen.
inline constexpr Vec2 kTitlePos{-80, -70};
/// Beside the cat in the middle of the market.
inline constexpr Vec2 kSolvarraPos{-80, -475};
/// Home: beside the waiting cat.
inline constexpr Vec2 kInitPos{-80, 390};
inline constexpr Vec2 kSinkPos{-120, 430};
inline constexpr Vec2 kCounterTopPos{-40, 430};
inline constexpr Vec2 kDrinkPos{-40, 430};
inline constexpr Vec2 kDessertPos{40, 430};

/// The spot a pet's distance behind someone who arrives at `point` with this facing.
Vec2 RepositionPet(eDirectionType facing, Vec2 point);

Route GoOutMyHome();
Route DisappearFromMyHome();
Route AppearFromTitle();
Route GoToSolvarra();
Route GoToShopkeeper(Vec2 here, Vec2 cat, const StallWalk& walk);
Route ExitSolvarra(Vec2 here, Vec2 cat, int shopkeeperSeq);
Route AppearFromSolvarra();

Route GoToCountertop(Vec2 here, eFoodCategoryType category);
Route GoToServeFood(Vec2 here, Vec2 cat, int seat, eFoodCategoryType category);
Route FinishServeFood(Vec2 here, Vec2 cat, int seat);
Route GoToCleanSeat(Vec2 here, Vec2 cat, eMyCharacterStatusType prevJob, int servedSeat, int seat);
Route GoToSink(Vec2 here, Vec2 cat, int seat);
Route FinishSink(Vec2 here);
Route GoToPayment(Vec2 here, Vec2 cat, eMyCharacterStatusType prevJob, int servedSeat);
Route FinishPayment();

}  // namespace solvarra::pet_routes
