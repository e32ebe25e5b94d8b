/*
 * Builds the walks of a pet that follows the cat between home, market and restaurant. The ways are
 * written down as rows whose coordinates name an anchor and an offset, and a RouteBuilder turns
 * them into points when a function is called, using the pet's position, the cat's and the seat
 * where the rows ask for them. A route therefore fits the room as it is at that call. Nothing is
 * kept between calls, so walks join up only if they are asked for in turn: GoToPayment, for
 * instance, ends where FinishPayment expects the pet to be.
 */
#include "character/routes/PetRoutes.h"

#include "character/routes/CatRoutes.h"
#include "character/routes/RouteTable.h"
#include "state/GameManager.h"

namespace solvarra::pet_routes {
namespace {

using namespace route_table;

/// How far a pet keeps from the cat.
constexpr float kDistance = 80;

// The pet shares the cat's street points, so both use the same line along the street.
constexpr Spot Street{cat_routes::kAppearPos};
constexpr Spot StreetEnd{cat_routes::kStreetEndPos};
/// The door of the cat's house on the title screen.
constexpr Spot Doorstep{Vec2{-5, -55}};
// A Spot made from a fixed position hangs on Origin, so Home.y is 390 in a room of any size, while
// LeftAisle.y and its like are looked up anew for each route.
constexpr Spot Home{kInitPos};
constexpr Spot Sink{kSinkPos};
constexpr Spot Countertop{kCounterTopPos};
constexpr Spot Drinks{kDrinkPos};
constexpr Spot Desserts{kDessertPos};

// clang-format off
const Rows kOutOfHouse = {
    {Doorstep.x,   Doorstep.y,   Right},
    {Doorstep.x,   Street.y,     Front},
    {StreetEnd.x,  Street.y,     Right},
};

// After the first row each leg changes either x or y, not both, so the pet cuts no corner between
// the door, the aisle and the home row. A new row should keep to this or the pet will walk at a
// slant.
const Rows kInFromTitle = {
    {Entrance.x,   Street.y,     Right,  FrontChair},
    {Entrance.x,   Entrance.y,   Back,   FrontChair},
    {Entrance.x,   LeftAisle.y,  Back,   FrontChair},
    {LeftAisle.x,  LeftAisle.y,  Right,  FrontChair},
    {LeftAisle.x,  Home.y,       Back,   FrontChair},
    {Home.x,       Home.y,       Right,  BackCustomer},
};

// The layer changes with the legs: FrontChair down the aisle, FrontTable across to the gap,
// FrontCounter from there to the street. A leg given the wrong layer would draw the pet at the
// wrong depth among the furniture.
const Rows kOutToMarket = {
    {RightAisle.x, Home.y,       Right,  FrontChair},
    {RightAisle.x, Gap.y,        Front,  FrontChair},
    {Gap.x,        Gap.y,        Left,   FrontTable},
    {Gap.x + 20,   Exit.y,       Front,  FrontCounter},
    {Gap.x,        Exit.y,       Front,  FrontCounter},
    {Origin.x + 50, Exit.y,      Right,  FrontCounter},
    {Exit.x,       Exit.y,       Right,  FrontCounter},
    {Exit.x,       Street.y,     Front,  FrontCounter},
    {StreetEnd.x,  Street.y,     Right,  FrontCounter},
};

// The way out in reverse, with the same layer for the same stretch, except that the home row is
// now walked as BackCustomer.
const Rows kInFromMarket = {
    {Exit.x,       Street.y,     Left,   FrontCounter},
    {Exit.x,       Exit.y,       Back,   FrontCounter},
    {Origin.x + 50, Exit.y,      Left,   FrontCounter},
    {Gap.x,        Exit.y,       Left,   FrontCounter},
    {Gap.x + 20,   Exit.y,       Left,   FrontCounter},
    {Gap.x,        Gap.y,        Back,   FrontTable},
    {RightAisle.x, Gap.y,        Right,  FrontTable},
    {RightAisle.x, Home.y,       Back,   FrontChair},
    {Home.x,       Home.y,       Left,   BackCustomer},
};

// Here.y keeps the pet in its own row for the first leg, so that only the second one climbs. From
// home at (-80, 390) it goes 40 to the right and then 40 up.
const Rows kToCountertop = {
    {Countertop.x, Here.y,       Right,  BackCustomer, First},
    {Countertop.x, Countertop.y, Back,   BackCustomer},
};

// For a drink the pet goes round to the cat's right.
const Rows kToDrinks = {
    {Here.x + 80,  Here.y,       Right,  BackCustomer, First},
    {Drinks.x,     Here.y,       Left,   BackCustomer, First},
    {Drinks.x,     Drinks.y,     Back,   BackCustomer},
};

const Rows kToDesserts = {
    {Desserts.x,   Here.y,       Right,  BackCustomer, First},
    {Desserts.x,   Desserts.y,   Back,   BackCustomer},
};

// The pet stops 80 beside the cat's place and 10 below it, on the left for seats 0, 1, 2, 6 and 7
// and on the right for 3, 4 and 5. Seats 0, 1, 4 and 6 are reached straight down from the home
// row, the others along an aisle. For those the last row repeats the point before it, which moves
// nothing and only turns the pet to face Back. No entry has an opening turn, so the caller has to
// set one.
const SeatTable kHomeRowToSeat = {
    {{0, 1, 6}, {
        {Seat.x - 80,  Home.y,       Toward, BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{4}, {
        {Seat.x + 80,  Home.y,       Toward, BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{2}, {
        {LeftAisle.x,  Home.y,       Toward, BackCustomer},
        {LeftAisle.x,  Seat.y - 10,  Front,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Right,  FrontTable},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontTable}}},
    {{5}, {
        {LeftAisle.x,  Home.y,       Toward, BackCustomer},
        {LeftAisle.x,  Seat.y - 10,  Front,  BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontTable},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontTable}}},
    {{3}, {
        {RightAisle.x, Home.y,       Toward, BackCustomer},
        {RightAisle.x, Seat.y - 10,  Front,  BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontTable},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontTable}}},
    {{7}, {
        {RightAisle.x, Home.y,       Toward, BackCustomer},
        {RightAisle.x, Seat.y - 10,  Front,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Right,  FrontTable},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontTable}}},
};

// From seats 0 and 1 the pet goes straight up. From the others it first runs to the cat's x and
// then turns round, so the opening turn points at the cat and not towards home. All eight seats
// are listed; one left out would give a route without points.
const SeatTable kSeatToHome = {
    {{0}, Back, {
        {Here.x,       Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Right,  BackCustomer}}},
    {{1}, Back, {
        {Here.x,       Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Left,   BackCustomer}}},
    {{2}, Right, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {LeftAisle.x,  Here.y,       Left,   FrontTable, Last},
        {LeftAisle.x,  Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Right,  BackCustomer}}},
    {{3}, Left, {
        {Cat.x,        Here.y,       Left,   FrontTable},
        {RightAisle.x, Here.y,       Right,  FrontTable, Last},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Left,   BackCustomer}}},
    {{4}, Left, {
        {Cat.x,        Here.y,       Left,   FrontTable},
        {Here.x,       Here.y,       Right,  FrontTable},
        {Here.x,       Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Right,  BackCustomer}}},
    {{5}, Left, {
        {Cat.x,        Here.y,       Left,   FrontTable},
        {LeftAisle.x,  Here.y,       Right,  FrontTable, Last},
        {LeftAisle.x,  Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Right,  BackCustomer}}},
    {{6}, Right, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {Here.x,       Here.y,       Left,   FrontTable},
        {Here.x,       Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Left,   BackCustomer}}},
    {{7}, Right, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {RightAisle.x, Here.y,       Left,   FrontTable, Last},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Home.x,       Home.y,       Left,   BackCustomer}}},
};

// Built like the way home, but it climbs to the sink's row at y 430 and not to the home row at
// 390. Seat 1 is the exception: there the pet goes along its own row first and climbs at the
// sink's x.
const SeatTable kSeatToSink = {
    {{0}, Left, {
        {Here.x,       Sink.y,       Left,   BackCustomer, First},
        {Sink.x,       Sink.y,       Right,  BackCustomer}}},
    {{1}, Left, {
        {Sink.x,       Here.y,       Left,   BackCustomer, First},
        {Sink.x,       Sink.y,       Back,   BackCustomer}}},
    {{2}, Right, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {LeftAisle.x,  Here.y,       Left,   FrontTable},
        {LeftAisle.x,  Sink.y,       Back,   BackCustomer, First},
        {Sink.x,       Sink.y,       Right,  BackCustomer}}},
    {{3}, Left, {
        {Cat.x,        Here.y,       Left,   FrontTable},
        {RightAisle.x, Here.y,       Right,  FrontTable},
        {RightAisle.x, Sink.y,       Back,   BackCustomer, First},
        {Sink.x,       Sink.y,       Left,   BackCustomer}}},
    {{4}, Left, {
        {Cat.x,        Here.y,       Left,   FrontTable},
        {Here.x,       Here.y,       Right,  FrontTable},
        {Here.x,       Sink.y,       Back,   BackCustomer, First},
        {Sink.x,       Sink.y,       Right,  BackCustomer}}},
    {{5}, Left, {
        {Cat.x,        Here.y,       Left,   FrontTable},
        {LeftAisle.x,  Here.y,       Right,  FrontTable},
        {LeftAisle.x,  Sink.y,       Back,   BackCustomer, First},
        {Sink.x,       Sink.y,       Right,  BackCustomer}}},
    {{6}, Right, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {Here.x,       Here.y,       Left,   FrontTable},
        {Here.x,       Sink.y,       Back,   BackCustomer, First},
        {Sink.x,       Sink.y,       Left,   BackCustomer}}},
    {{7}, Right, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {RightAisle.x, Here.y,       Left,   FrontTable},
        {RightAisle.x, Sink.y,       Back,   BackCustomer, First},
        {Sink.x,       Sink.y,       Left,   BackCustomer}}},
};

// From the sink at (-120, 430) this is 40 to the right and then 40 down. Going down first would
// take the pet along the home row instead.
const Rows kSinkToHome = {
    {Home.x,       Here.y,       Right,  BackCustomer, First},
    {Home.x,       Home.y,       Front,  BackCustomer},
};

// Each entry ends at the right aisle's x, though at different heights, because GoToPayment goes on
// from there with a leg that changes only y. An entry that ended elsewhere would make that leg
// slant.
const SeatTable kSeatToRightAisle = {
    {{0}, Back, {
        {Here.x,       Home.y,       Back,   BackCustomer, First},
        {RightAisle.x, Home.y,       Right,  BackCustomer}}},
    {{1}, Left, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {RightAisle.x, Home.y,       Right,  BackCustomer}}},
    {{2}, Front, {
        {Here.x,       RightAisle.y, Front,  FrontFood, First},
        {RightAisle.x, RightAisle.y, Right,  FrontFood}}},
    {{3}, Left, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {Cat.x,        RightAisle.y, Front,  FrontFood},
        {RightAisle.x, RightAisle.y, Right,  FrontFood}}},
    {{4}, Left, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {LeftAisle.x,  Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Front,  BackCustomer},
        {RightAisle.x, RightAisle.y, Right,  FrontFood, First}}},
    {{5}, Left, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {Here.x,       Here.y,       Right,  FrontFood},
        {Here.x,       RightAisle.y, Front,  FrontFood},
        {RightAisle.x, RightAisle.y, Right,  FrontFood}}},
    {{6}, Right, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {RightAisle.x, Home.y,       Left,   BackCustomer}}},
    {{7}, Left, {
        {RightAisle.x, Here.y,       Left,   FrontFood, First}}},
};

const Rows kAisleToWideCounter = {
    {RightAisle.x,   Counter.y + 10, Front, BackCustomer},
    {Counter.x - 80, Counter.y + 10, Right, BackCustomer},
};

// The pet waits 80 left of the counter's x, so it first runs those 80 to the right and only then
// turns back to the aisle.
const Rows kWideCounterToAisle = {
    {Counter.x,    Counter.y + 10, Right, BackCustomer, First},
    {RightAisle.x, Counter.y + 10, Left,  BackCustomer, First},
};

const Rows kRightAisleToHome = {
    {RightAisle.x, RightAisle.y, Back,   BackCustomer, First},
    {RightAisle.x, Home.y,       Back,   BackCustomer, First},
    {Home.x,       Home.y,       Left,   BackCustomer},
};
// clang-format on

bool IsExpanded() {
    // Both payment routes ask this. The way back starts where the way there ended only if the
    // count has not changed in between.
    return GameManager::Instance().expensionCount() != 0;
}

}  // namespace

// Behind means against the facing, and y grows towards Back. Someone who arrives at (200, 130)
// facing Right gives (120, 130), and facing Back gives (200, 50). A facing other than these four
// leaves the point as it is.
Vec2 RepositionPet(eDirectionType facing, Vec2 point) {
    switch (facing) {
        case Left: return point + Vec2{kDistance, 0};
        case Right: return point - Vec2{kDistance, 0};
        case Front: return point + Vec2{0, kDistance};
        case Back: return point - Vec2{0, kDistance};
        default: return point;
    }
}

// The rows use fixed points only, so the builder needs neither a starting place nor a seat.
Route GoOutMyHome() {
    return RouteBuilder().Turn(Right).Add(kOutOfHouse).Build();
}

// Goes on from the last point of GoOutMyHome, 100 further to the right in the same row.
Route DisappearFromMyHome() {
    return RouteBuilder().Add({{StreetEnd.x + 100, Street.y, Right}}).Build();
}

Route AppearFromTitle() {
    return RouteBuilder().Turn(Right).Add(kInFromTitle).Build();
}

Route GoToSolvarra() {
    return RouteBuilder().Turn(Right).Add(kOutToMarket).Build();
}

// Takes the same stall legs that StallRows works out from the walk, but runs up to the cat's x
// before them. Here in those legs means the pet's own place, since this builder was given it.
Route GoToShopkeeper(Vec2 here, Vec2 cat, const StallWalk& walk) {
    const Rows legs = StallRows(walk);
    // The opening turn is that of the first stall leg, not of the run to the cat. StallRows gives
    // at least one row, so front() has something to read.
    Route route =
        RouteBuilder(here, -1, cat).Turn(legs.front().facing).Add({{Cat.x, Cat.y, Toward, Solvarra}}).Add(legs).Build();
    WayPointData& stop = route.points.back();
    // The legs end in front of the slot itself, so the last point is drawn back by the pet's
    // distance against the direction of arrival. The facing is kept.
    stop = {RepositionPet(stop.DirectionType(), stop.Pos()), stop.DirectionType(), Solvarra};
    return route;
}

Route ExitSolvarra(Vec2 here, Vec2 cat, int shopkeeperSeq) {
    // From stall 0 the pet goes straight down where it stands; from the others it first walks to
    // the middle aisle at x 0.
    const Coordinate aisle = shopkeeperSeq == 0 ? Here.x : Origin.x;
    const Rows rows = {
        {Cat.x, Here.y, Toward, Solvarra},
        {aisle, Here.y, Toward, Solvarra},
        {aisle, Street.y, Front, Solvarra},
        {Street.x, Street.y, Left, Solvarra},
    };
    Route route = RouteBuilder(here, -1, cat).Add(rows).Build();
    // Point 0 is the run to the cat, so the turn comes from point 1, the way to the aisle. From
    // stall 0 that point has the pet's own x, which makes the turn Front.
    route.openingTurn = route.points[1].DirectionType();
    return route;
}

Route AppearFromSolvarra() {
    return RouteBuilder().Turn(Left).Add(kInFromMarket).Build();
}

// A category other than these three adds no rows, and the route comes back without points.
Route GoToCountertop(Vec2 here, eFoodCategoryType category) {
    RouteBuilder route(here);
    if (category == eFoodCategoryType::Food) route.Add(kToCountertop);
    if (category == eFoodCategoryType::Drink) route.Add(kToDrinks);
    if (category == eFoodCategoryType::Dessert) route.Add(kToDesserts);
    return route.Turn(Right).Build();
}

Route GoToServeFood(Vec2 here, Vec2 cat, int seat, eFoodCategoryType category) {
    // This has to come before the seat's position is asked for. The empty route tells the caller
    // that there is no way.
    if (!IsSeat(seat)) return {{}, Front};

    // A pet that stands between the cat and the seat lets the cat go first: it runs to the cat's heels and back.
    const Vec2 seatPos = GameManager::Instance().GetSeatPos(seat);
    const bool isLeftSeat = seatPos.x < 0;
    const bool isDrink = category == eFoodCategoryType::Drink;
    // For a drink the pet stands on the cat's other side, so the rule flips: it steps aside for
    // food or dessert to a left seat and for a drink to a right one. A seat at x 0 counts as
    // right.
    const bool stepsAside = isLeftSeat != isDrink;
    // This needs a right seat and no drink, where stepsAside is false, so the two never hold
    // together.
    const bool hops = !isLeftSeat && category == eFoodCategoryType::Dessert;
    const eSiblingType descentOrder = seat == 2 ? eSiblingType::None : First;

    RouteBuilder route(here, seat, cat);
    if (stepsAside || hops) route.Add({{Cat.x, Here.y, Toward, BackCustomer, First}});
    // Toward would not do here: it compares the row with the pet's starting x, which is this very
    // x, and would give Front.
    if (stepsAside) route.Add({{Here.x, Here.y, FacingAlongRow(cat.x, here.x), BackCustomer}});
    if (hops) {
        // After the hop the pet does not return to its own x but comes down where the cat stood.
        route.Add({{Cat.x, Home.y, Front, BackCustomer, descentOrder}});
    } else {
        // The leg goes straight down, yet the pet already looks the way it will walk next. With
        // here.x at -40 and the seat at -200, the goal is -280 and it looks Left.
        route.Add({{Here.x, Home.y, FacingAlongRow(here.x, seatPos.x - kDistance), BackCustomer, descentOrder}});
    }
    // Turn has to come last, because AddForSeat overwrites the opening turn with the table's,
    // which is None here.
    return route.AddForSeat(kHomeRowToSeat).Turn(Front).Build();
}

Route FinishServeFood(Vec2 here, Vec2 cat, int seat) {
    return RouteBuilder(here, seat, cat).AddForSeat(kSeatToHome).Build();
}

Route GoToSink(Vec2 here, Vec2 cat, int seat) {
    return RouteBuilder(here, seat, cat).AddForSeat(kSeatToSink).Build();
}

Route FinishSink(Vec2 here) {
    return RouteBuilder(here).Turn(Right).Add(kSinkToHome).Build();
}

// The seat and the cat's place matter only after serving. After another job the pet starts along
// its own row to the right aisle.
Route GoToPayment(Vec2 here, Vec2 cat, eMyCharacterStatusType prevJob, int servedSeat) {
    RouteBuilder route(here, servedSeat, cat);
    if (prevJob == eMyCharacterStatusType::ServeFood) {
        route.AddForSeat(kSeatToRightAisle);
    } else {
        route.Turn(Right).Add({{RightAisle.x, Here.y, Right, BackCustomer, First}});
    }
    // Both branches above leave the pet at the right aisle's x, so the next leg runs straight
    // down.
    if (IsExpanded()) return route.Add(kAisleToWideCounter).Build();

    // In the small room there is no place beside the till, so the pet waits up the aisle.
    const float upTheAisle = GameManager::Instance().chairCount() == 1 ? 80 : 120;
    return route.Add({{RightAisle.x, Counter.y + upTheAisle, Front, BackCustomer}}).Build();
}

Route FinishPayment() {
    RouteBuilder route;
    if (IsExpanded()) {
        route.Add(kWideCounterToAisle);
    } else {
        // The pet waited 80 or 120 above the counter's y. It first comes down to 10 above it, a
        // walk of 70 or 110, and then goes back up the aisle.
        route.Add({{RightAisle.x, Counter.y + 10, Front, BackCustomer, First}});
    }
    return route.Add(kRightAisleToHome).Turn(Left).Build();
}

}  // namespace solvarra::pet_routes
