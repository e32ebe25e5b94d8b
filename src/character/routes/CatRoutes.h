#pragma once

#include "character/routes/Route.h"
#include "state/GameTypes.h"
#include "state/items/ItemTypes.h"

/// The ways that the cat walks, in the restaurant as it stands today. `here` is where the cat sets out.
namespace solvarra::cat_routes {

/// The two ends of the street, just off the screen.
inline constexpr Vec2 kAppearPos{-400, -465};
inline constexpr Vec2 kStreetEndPos{400, -465};
/// The middle of the market.
inline constexpr Vec2 kSolvarraPos{0, -465};
/// Home: where the cat waits between jobs.
inline constexpr Vec2 kInitPos{0, 400};
inline constexpr Vec2 kSinkPos{-40, 440};
inline constexpr Vec2 kCounterTopPos{40, 440};
inline constexpr Vec2 kDrinkPos{-120, 440};
inline constexpr Vec2 kDessertPos{120, 440};

Route AppearFromTitle();
Route GoToSolvarra();
Route GoToShopkeeper(Vec2 here, const StallWalk& walk);
Route ExitSolvarra(Vec2 here, int shopkeeperSeq);
Route AppearFromSolvarra();

Route GoToCountertop(Vec2 here, eFoodCategoryType category);
Route GoToServeFood(Vec2 here, int seat);
Route FinishServeFood(Vec2 here, int seat);
/// After a serve the cat stands at `servedSeat`, after a payment at the till, and otherwise at home.
Route GoToCleanSeat(Vec2 here, eMyCharacterStatusType prevJob, int servedSeat, int seat);
Route GoToSink(Vec2 here, int seat);
Route FinishSink(Vec2 here);
/// After a serve the cat stands at `servedSeat`, and otherwise at home.
Route GoToPayment(Vec2 here, eMyCharacterStatusType prevJob, int servedSeat);
Route FinishPayment(Vec2 here);

}  // namespace solvarra::cat_routes
