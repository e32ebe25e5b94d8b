// The cat's ways to a seat that is to be cleared, from wherever the job before has left it.

#include <array>

#include "character/routes/CatRoutes.h"
#include "character/routes/RouteTable.h"

namespace solvarra::cat_routes {
namespace {

using namespace route_table;

// Each table row is one leg: the point where it ends, the facing on the way and the layer to walk
// in. The facings give the seats from left to right as 4, 0, 1, 6 in the upper row and 5, 2, 3, 7
// in the lower. The left aisle runs between 4 and 0 and between 5 and 2, the right one between 1
// and 6 and between 3 and 7. Home lies between the aisles.
constexpr Spot Home{kInitPos};

// clang-format off
const SeatTable kFromHome = {
    {{0, 4}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {Seat.x,       Home.y,       Left,   FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{1, 6}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {LeftAisle.x,  Home.y,       Left,   FrontChair},
        {LeftAisle.x,  Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Right,  FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
    {{5}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {LeftAisle.x,  Home.y,       Left,   FrontChair},
        {LeftAisle.x,  Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Left,   FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
    {{3}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {RightAisle.x, Home.y,       Right,  FrontChair},
        {RightAisle.x, Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Left,   FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
    {{7}, {
        {Here.x,       Home.y,       Front,  FrontChair, First},
        {RightAisle.x, Home.y,       Right,  FrontChair},
        {RightAisle.x, Seat.y,       Front,  FrontChair},
        {Seat.x,       Seat.y,       Right,  FrontTable},
        {Seat.x,       Seat.y,       Back,   FrontTable, Last}}},
};

// Seats 0, 1 and 6 are reached by the right aisle, and seat 4 by the left one, which the cat walks
// to at the till's own height. Seat 7 needs no aisle: across to Seat.x, then Back to the seat. The
// change from FrontFood to FrontChair falls on the leg that leads back to Home.y.
const SeatTable kFromTill = {
    {{0, 1}, {
        {RightAisle.x, Here.y,       Left,   FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Left,   FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{6}, {
        {RightAisle.x, Here.y,       Left,   FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{4}, {
        {LeftAisle.x,  Here.y,       Left,   FrontFood, Last},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Left,   FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2, 3, 5}, {
        {RightAisle.x, Here.y,       Left,   FrontFood, Last},
        {RightAisle.x, RightAisle.y, Front,  FrontFood},
        {Seat.x,       RightAisle.y, Left,   FrontFood},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{7}, {
        {Seat.x,       Here.y,       Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};

// Upper seats are reached along the row. For a lower seat the cat goes down an aisle to the
// aisle's own y, which lies in front of the lower seats, so the last leg faces Back. Seat 7 takes
// five legs: Back to Home.y, Right to the right aisle, Front down it, Right to Seat.x and Back to
// Seat.y. None of the eight tables from a seat lists its own number.
const SeatTable kFromSeat0 = {
    {{1, 6}, {
        {Seat.x,       Here.y,       Right,  FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{4}, {
        {Seat.x,       Here.y,       Left,   FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {LeftAisle.x,  Home.y,       Left,   FrontChair},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontChair},
        {Seat.x,       LeftAisle.y,  Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{5}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {LeftAisle.x,  Home.y,       Left,   FrontChair},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontChair},
        {Seat.x,       LeftAisle.y,  Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{3}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {RightAisle.x, Home.y,       Right,  FrontChair},
        {RightAisle.x, RightAisle.y, Front,  FrontChair},
        {Seat.x,       RightAisle.y, Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{7}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {RightAisle.x, Home.y,       Right,  FrontChair},
        {RightAisle.x, RightAisle.y, Front,  FrontChair},
        {Seat.x,       RightAisle.y, Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};

// The four lower seats have the same rows as in kFromSeat0: after the step back to Home.y just
// Here.x differs, and seats 0 and 1 both lie between the aisles. A change to one of those routes
// belongs in both tables.
const SeatTable kFromSeat1 = {
    {{0, 4}, {
        {Seat.x,       Here.y,       Left,   FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{6}, {
        {Seat.x,       Here.y,       Right,  FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {LeftAisle.x,  Home.y,       Left,   FrontChair},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontChair},
        {Seat.x,       LeftAisle.y,  Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{5}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {LeftAisle.x,  Home.y,       Left,   FrontChair},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontChair},
        {Seat.x,       LeftAisle.y,  Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{3}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {RightAisle.x, Home.y,       Right,  FrontChair},
        {RightAisle.x, RightAisle.y, Front,  FrontChair},
        {Seat.x,       RightAisle.y, Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{7}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {RightAisle.x, Home.y,       Right,  FrontChair},
        {RightAisle.x, RightAisle.y, Front,  FrontChair},
        {Seat.x,       RightAisle.y, Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};

// Seats 0, 1 and 4 are reached by the left aisle, next to seat 2. For seat 6 the cat takes the
// right one and gets there along the front: down to RightAisle.y, Right to the aisle, then Back up
// to Home.y.
const SeatTable kFromSeat2 = {
    {{0, 1}, {
        {LeftAisle.x,  Here.y,       Left,   FrontFood, Last},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{4}, {
        {LeftAisle.x,  Here.y,       Left,   FrontFood, Last},
        {LeftAisle.x,  Home.y,       Back,   FrontFood, Last},
        {Seat.x,       Home.y,       Left,   FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{6}, {
        {Here.x,       RightAisle.y, Front,  FrontFood, Last},
        {RightAisle.x, RightAisle.y, Right,  FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{3}, {
        {Seat.x,       Here.y,       Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{5}, {
        {Seat.x,       Here.y,       Left,   FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{7}, {
        {Seat.x,       Here.y,       Right,  FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
};

// Mirrors kFromSeat2 in the routes to the upper row: the right aisle is the near one for seats 0,
// 1 and 6, while seat 4 takes the way along the front, here at LeftAisle.y. Seats 2 and 5 share a
// block since both lie to the left; seat 7 differs from them in its first facing alone.
const SeatTable kFromSeat3 = {
    {{0, 1}, {
        {RightAisle.x, Here.y,       Right,  FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Left,   FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{6}, {
        {RightAisle.x, Here.y,       Right,  FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{4}, {
        {Here.x,       LeftAisle.y,  Front,  FrontFood, Last},
        {LeftAisle.x,  LeftAisle.y,  Left,   FrontFood},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Left,   FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2, 5}, {
        {Seat.x,       Here.y,       Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{7}, {
        {Seat.x,       Here.y,       Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};

// Seat 4 is the left end of the upper row, so every lower seat is reached by the left aisle, even
// 3 and 7, for which kFromSeat0 takes the right one. Seats 2, 3 and 7 lie right of that aisle and
// share a block; seat 5 lies left of it and needs its own.
const SeatTable kFromSeat4 = {
    {{0, 1, 6}, {
        {Here.x,       Seat.y,       Front,  FrontChair, First},
        {Seat.x,       Seat.y,       Right,  FrontChair}}},
    {{2, 3, 7}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {LeftAisle.x,  Home.y,       Right,  FrontChair},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontChair},
        {Seat.x,       LeftAisle.y,  Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood, Last}}},
    {{5}, {
        {Here.x,       Home.y,       Back,   FrontChair, First},
        {LeftAisle.x,  Home.y,       Right,  FrontChair},
        {LeftAisle.x,  LeftAisle.y,  Front,  FrontChair},
        {Seat.x,       LeftAisle.y,  Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};

// From the left end of the lower row the other three seats lie to the right and share one block:
// across at Here.y, then Back to Seat.y. For seat 6 the cat crosses to the right aisle at Here.y,
// without the way along the front that kFromSeat2 takes.
const SeatTable kFromSeat5 = {
    {{0, 1}, {
        {LeftAisle.x,  Here.y,       Right,  FrontFood, Last},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{4}, {
        {LeftAisle.x,  Here.y,       Right,  FrontFood, Last},
        {LeftAisle.x,  Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Left,   FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{6}, {
        {RightAisle.x, Here.y,       Right,  FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2, 3, 7}, {
        {Seat.x,       Here.y,       Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};

// Seat 6 stands beside the right aisle, so the lower routes step into it at Here.y, with no way
// back to Home.y. To an upper seat both rows end at the same point: the first covers the whole
// distance, and the second has no length and just turns the cat to the Front.
const SeatTable kFromSeat6 = {
    {{0, 1, 4}, {
        {Seat.x,       Seat.y,       Left,   FrontChair, First},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2, 3, 5}, {
        {RightAisle.x, Here.y,       Left,   FrontChair, First},
        {RightAisle.x, RightAisle.y, Front,  FrontChair},
        {Seat.x,       RightAisle.y, Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
    {{7}, {
        {RightAisle.x, Here.y,       Left,   FrontChair, First},
        {RightAisle.x, RightAisle.y, Front,  FrontChair},
        {Seat.x,       RightAisle.y, Right,  FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};

// The right aisle serves every upper seat here, seat 4 included. Seats 0, 1 and 4 lie left of it
// and seat 6 right, hence two blocks that differ in the facing of one leg.
const SeatTable kFromSeat7 = {
    {{0, 1, 4}, {
        {RightAisle.x, Here.y,       Left,   FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Left,   FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{6}, {
        {RightAisle.x, Here.y,       Left,   FrontFood, Last},
        {RightAisle.x, Home.y,       Back,   FrontChair, First},
        {Seat.x,       Home.y,       Right,  FrontChair},
        {Seat.x,       Seat.y,       Front,  FrontChair}}},
    {{2, 3, 5}, {
        {Seat.x,       Here.y,       Left,   FrontFood, Last},
        {Seat.x,       Seat.y,       Back,   FrontFood}}},
};
// clang-format on

const std::array kFromSeat = {&kFromSeat0, &kFromSeat1, &kFromSeat2, &kFromSeat3,
                              &kFromSeat4, &kFromSeat5, &kFromSeat6, &kFromSeat7};

}  // namespace

// The job before tells which table fits: after ServeFood the one of the served seat, after
// GoToPayment the one from the till, otherwise the one from home. With ServeFood, servedSeat 2 and
// seat 6, the route is block {6} of kFromSeat2. After other jobs servedSeat has no effect.
Route GoToCleanSeat(Vec2 here, eMyCharacterStatusType prevJob, int servedSeat, int seat) {
    RouteBuilder route(here, seat);
    if (prevJob != eMyCharacterStatusType::ServeFood) {
        route.AddForSeat(prevJob == eMyCharacterStatusType::GoToPayment ? kFromTill : kFromHome);
    } else if (IsSeat(servedSeat)) {
        // IsSeat has to come before the cast: as a std::size_t, -1 would be a huge index. If it
        // says no, no rows are added. kFromSeat is indexed by seat number, so its entries must
        // keep their order.
        route.AddForSeat(*kFromSeat[static_cast<std::size_t>(servedSeat)]);
    }
    return route.Build();
}

}  // namespace solvarra::cat_routes
