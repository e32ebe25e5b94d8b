/*
 * Builds the cat's routes between the title, home, the stations, the seats, the till and the
 * market. A route is written as rows of legs, and RouteBuilder turns them into points, with Here
 * standing for the position passed in. The functions pick a table, by food category, seat or job
 * where there are several, and return the route without moving anything. One walk's table expects
 * the cat where the walk before has left it.
 */
#include "character/routes/CatRoutes.h"

#include "character/routes/RouteTable.h"

namespace solvarra::cat_routes {
namespace {

using namespace route_table;

// These wrap fixed positions so that a row can take x from one place and y from another, which is
// how a leg stays level or upright.
constexpr Spot Street{kAppearPos};
constexpr Spot StreetEnd{kStreetEndPos};
constexpr Spot Home{kInitPos};
constexpr Spot Sink{kSinkPos};
constexpr Spot Countertop{kCounterTopPos};
constexpr Spot Drinks{kDrinkPos};
constexpr Spot Desserts{kDessertPos};

// clang-format off
const Rows kInFromTitle = {
    {Entrance.x,   Street.y,     Right,  FrontChair},
    {Entrance.x,   Entrance.y,   Back,   FrontChair},
    {Entrance.x,   LeftAisle.y,  Back,   FrontChair},
    {LeftAisle.x,  LeftAisle.y,  Right,  FrontChair},
    {LeftAisle.x,  Home.y,       Back,   FrontChair},
    {Home.x,       Home.y,       Right,  FrontChair},
};

// There is no Here row: the first leg runs along Home.y, so the walk is laid out for a cat that
// stands at home. It leads down the right aisle, Left into the gap, through it to Exit.y and out
// to the end of the street.
const Rows kOutToMarket = {
    {RightAisle.x, Home.y,       Right,  FrontChair},
    {RightAisle.x, Gap.y,        Front,  FrontChair},
    {Gap.x,        Gap.y,        Left,   FrontTable},
    {Gap.x,        Exit.y,       Front,  FrontTable},
    {Origin.x + 50, Exit.y,      Right,  FrontCounter},
    {Exit.x,       Exit.y,       Right,  FrontCounter},
    {Exit.x,       Street.y,     Front,  FrontCounter},
    {StreetEnd.x,  Street.y,     Right,  FrontCounter},
};

// The points of kOutToMarket in reverse, ending at home. The way from Exit.x to the gap is split
// into legs with the same facing, because a layer holds for a whole leg: up to Origin.x + 50 the
// cat is in FrontCounter, and from there on in FrontTable.
const Rows kInFromMarket = {
    {Exit.x,       Street.y,     Left,   FrontCounter},
    {Exit.x,       Exit.y,       Back,   FrontCounter},
    {Origin.x + 50, Exit.y,      Left,   FrontCounter},
    {Gap.x,        Exit.y,       Left,   FrontTable},
    {Gap.x,        Gap.y,        Back,   FrontTable},
    {RightAisle.x, Gap.y,        Right,  FrontTable},
    {RightAisle.x, Home.y,       Back,   FrontChair},
    {Home.x,       Home.y,       Left,   FrontChair},
};

// Level at Here.y first, then Back to the countertop. The facing Right is fixed, so the row fits a
// cat that comes from the left.
const Rows kToCountertop = {
    {Countertop.x, Here.y,       Right,  FrontChair, First},
    {Countertop.x, Countertop.y, Back,   FrontChair},
};

const Rows kToDrinks = {
    {Drinks.x,     Here.y,       Left,   FrontChair, First},
    {Drinks.x,     Drinks.y,     Back,   FrontChair},
};

const Rows kToDesserts = {
    {Desserts.x,   Here.y,       Right,  FrontChair, First},
    {Desserts.x,   Desserts.y,   Back,   FrontChair},
};

// At a lower seat the last leg has no length: it only turns the cat to the table.
const SeatTable kStationToSeat = {
    {{0, 1, 4, 6}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {Seat.x,       Home.y,       Toward, FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {LeftAisle.x,  Home.y,       Toward, FrontChair},
        {LeftAisle.x,  Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Right,  FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
    {{5}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {LeftAisle.x,  Home.y,       Toward, FrontChair},
        {LeftAisle.x,  Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Left,   FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
    {{3}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {RightAisle.x, Home.y,       Toward, FrontChair},
        {RightAisle.x, Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Left,   FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
    {{7}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {RightAisle.x, Home.y,       Toward, FrontChair},
        {RightAisle.x, Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Right,  FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
};

// The rows use no Seat coordinate: the seat number picks the block, and the cat's position does
// the rest. Seats 2 and 5 share the left aisle, 3 and 7 the right one, and within a pair just the
// first facing differs, as the two stand on opposite sides of their aisle.
const SeatTable kSeatToHome = {
    {{0, 4}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {Home.x,       Home.y,       Right,  FrontChair}}},
    {{1, 6}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {Home.x,       Home.y,       Left,   FrontChair}}},
    {{2}, {
        {LeftAisle.x,  Here.y,       Left,   FrontTable},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Home.x,       Home.y,       Right,  FrontChair}}},
    {{5}, {
        {LeftAisle.x,  Here.y,       Right,  FrontTable},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Home.x,       Home.y,       Right,  FrontChair}}},
    {{3}, {
        {RightAisle.x, Here.y,       Right,  FrontFood},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Home.x,       Home.y,       Left,   FrontChair}}},
    {{7}, {
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Home.x,       Home.y,       Left,   FrontChair}}},
};

// The cat gets back to Home.y as in kSeatToHome and goes on to the sink. Seat 0 has no leg along
// Home.y: its last leg runs straight from there to the sink, facing Back.
const SeatTable kSeatToSink = {
    {{0}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {Sink.x,       Sink.y,       Back,   FrontChair}}},
    {{1, 6}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {Sink.x,       Home.y,       Left,   FrontChair},
        {Sink.x,       Sink.y,       Back,   FrontChair}}},
    {{4}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {Sink.x,       Home.y,       Right,  FrontChair},
        {Sink.x,       Sink.y,       Back,   FrontChair}}},
    {{2}, {
        {LeftAisle.x,  Here.y,       Left,   FrontTable},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Sink.x,       Home.y,       Right,  FrontChair},
        {Sink.x,       Sink.y,       Back,   FrontChair}}},
    {{5}, {
        {LeftAisle.x,  Here.y,       Right,  FrontTable},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Sink.x,       Home.y,       Right,  FrontChair},
        {Sink.x,       Sink.y,       Back,   FrontChair}}},
    {{3}, {
        {RightAisle.x, Here.y,       Right,  FrontFood},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Sink.x,       Home.y,       Left,   FrontChair},
        {Sink.x,       Sink.y,       Back,   FrontChair}}},
    {{7}, {
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Sink.x,       Home.y,       Left,   FrontChair},
        {Sink.x,       Sink.y,       Back,   FrontChair}}},
};

// The level leg comes first, at the sink's own y, and then the cat walks to the Front down to
// Home.y.
const Rows kSinkToHome = {
    {Home.x,       Here.y,       Right,  FrontTable},
    {Home.x,       Home.y,       Front,  FrontTable},
};

// Seats 2 and 3 leave to the front and pass along RightAisle.y. From seat 4 the way is Back to
// Home.y, Right to the left aisle, Front down it, Right along LeftAisle.y to Till.x and Front to
// the till. Seat 7 lies beyond the till, so two legs do, the first of them to the Left.
const SeatTable kSeatToTill = {
    {{0, 1}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {RightAisle.x, Home.y,       Right,  FrontChair},
        {RightAisle.x, Till.y,       Front,  FrontChair},
        {Till.x,       Till.y,       Right,  FrontFood, Last}}},
    {{2, 3}, {
        {Here.x,       RightAisle.y, Front,  FrontFood, Last},
        {Till.x,       RightAisle.y, Right,  FrontFood},
        {Till.x,       Till.y,       Front,  FrontFood}}},
    {{4}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {LeftAisle.x,  Home.y,       Right,  FrontChair},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontChair},
        {Till.x,       LeftAisle.y,  Right,  FrontFood, Last},
        {Till.x,       Till.y,       Front,  FrontFood}}},
    {{5}, {
        {LeftAisle.x,  Here.y,       Right,  FrontFood, Last},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontFood},
        {Till.x,       LeftAisle.y,  Right,  FrontFood},
        {Till.x,       Till.y,       Front,  FrontFood}}},
    {{6}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {RightAisle.x, Home.y,       Left,   FrontChair},
        {RightAisle.x, RightAisle.y, Front,  FrontChair},
        {Till.x,       RightAisle.y, Right,  FrontChair},
        {Till.x,       Till.y,       Front,  FrontFood, Last}}},
    {{7}, {
        {Till.x,       Here.y,       Left,   FrontFood, Last},
        {Till.x,       Till.y,       Front,  FrontFood}}},
};

// Begins level at Here.y, without a step to Home.y, so it fits a cat that stands at home's height,
// left of the right aisle.
const Rows kHomeToTill = {
    {RightAisle.x, Here.y,       Right,  FrontChair, First},
    {RightAisle.x, Till.y,       Front,  FrontChair},
    {Till.x,       Till.y,       Right,  FrontTable},
};

// Takes kHomeToTill backwards. The cat stays in FrontTable up to the aisle, and the leg back to
// Home.y returns it to FrontChair.
const Rows kTillToHome = {
    {RightAisle.x, Here.y,       Left,   FrontTable},
    {RightAisle.x, Home.y,       Back,   FrontChair, First},
    {Home.x,       Home.y,       Left,   FrontChair},
};
// clang-format on

}  // namespace

Route AppearFromTitle() {
    return RouteBuilder().Add(kInFromTitle).Build();
}

Route GoToSolvarra() {
    return RouteBuilder().Add(kOutToMarket).Build();
}

Route GoToShopkeeper(Vec2 here, const StallWalk& walk) {
    // No fixed table serves here: StallRows makes the rows from the old and new stall and item.
    return RouteBuilder(here).Add(StallRows(walk)).Build();
}

Route ExitSolvarra(Vec2 here, int shopkeeperSeq) {
    // The first stall is on the street already, on the side where the cat leaves.
    const Coordinate aisle = shopkeeperSeq == 0 ? Here.x : Origin.x;
    // At stall 0 aisle is Here.x, so the first leg has no length. At another stall, or at -1 for
    // none, the cat walks level to Origin.x, then Front to the street and Left along it.
    const Rows rows = {
        {aisle, Here.y, Toward, Solvarra},
        {aisle, Street.y, Front, Solvarra},
        {Street.x, Street.y, Left, Solvarra},
    };
    return RouteBuilder(here).Add(rows).Build();
}

Route AppearFromSolvarra() {
    return RouteBuilder().Add(kInFromMarket).Build();
}

Route GoToCountertop(Vec2 here, eFoodCategoryType category) {
    switch (category) {
        case eFoodCategoryType::Food: return RouteBuilder(here).Add(kToCountertop).Build();
        case eFoodCategoryType::Drink: return RouteBuilder(here).Add(kToDrinks).Build();
        case eFoodCategoryType::Dessert: return RouteBuilder(here).Add(kToDesserts).Build();
        // Another category gets an empty Route instead of a walk to some default station.
        default: return {};
    }
}

Route GoToServeFood(Vec2 here, int seat) {
    // The station may lie on either side of the seat or aisle, so kStationToSeat uses Toward for
    // the level leg along Home.y instead of a fixed facing.
    return RouteBuilder(here, seat).AddForSeat(kStationToSeat).Build();
}

Route FinishServeFood(Vec2 here, int seat) {
    return RouteBuilder(here, seat).AddForSeat(kSeatToHome).Build();
}

Route GoToSink(Vec2 here, int seat) {
    return RouteBuilder(here, seat).AddForSeat(kSeatToSink).Build();
}

Route FinishSink(Vec2 here) {
    return RouteBuilder(here).Add(kSinkToHome).Build();
}

// servedSeat matters after ServeFood alone, when the cat still stands at that seat. The rows of
// kHomeToTill name no seat, so after other jobs its value does not change the route.
Route GoToPayment(Vec2 here, eMyCharacterStatusType prevJob, int servedSeat) {
    RouteBuilder route(here, servedSeat);
    if (prevJob == eMyCharacterStatusType::ServeFood) return route.AddForSeat(kSeatToTill).Build();
    return route.Add(kHomeToTill).Build();
}

Route FinishPayment(Vec2 here) {
    return RouteBuilder(here).Add(kTillToHome).Build();
}

}  // namespace solvarra::cat_routes
