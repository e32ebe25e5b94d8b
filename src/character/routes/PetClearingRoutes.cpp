// The pet's ways to a seat that is to be cleared, from wherever the job before has left it.

#include <array>

#include "character/routes/PetRoutes.h"
#include "character/routes/RouteTable.h"

namespace solvarra::pet_routes {
namespace {

using namespace route_table;

// Lays out the ways to a seat as tables of waypoints and picks one of them by where the pet
// stands. Each path is written in symbols such as Here, Seat, Cat, Home and the two aisles, so one
// constant table serves whatever positions a call brings. GoToCleanSeat chooses the table by the
// job before, hands it to a RouteBuilder that holds the positions of that call, and closes the
// route with a turn to the front. Rows run in walking order, and a row that changes layer from the
// row before it also carries First, which an edited path has to keep.
constexpr Spot Home{kInitPos};

// clang-format off
const SeatTable kFromHome = {
    {{0}, {
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {Seat.x - 80,  Home.y,       Left,   BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{1}, {
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {Here.x,       Here.y,       Left,   FrontTable},
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {LeftAisle.x,  Home.y,       Left,   BackCustomer},
        {LeftAisle.x,  Seat.y - 10,  Front,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Right,  BackCustomer}}},
    {{3}, {
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {RightAisle.x, Home.y,       Right,  BackCustomer},
        {RightAisle.x, Seat.y - 10,  Front,  BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   BackCustomer}}},
    {{4}, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {Here.x,       Here.y,       Left,   FrontTable},
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{5}, {
        {Cat.x,        Here.y,       Right,  FrontTable},
        {Here.x,       Here.y,       Left,   FrontTable},
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {LeftAisle.x,  Home.y,       Left,   BackCustomer},
        {LeftAisle.x,  Seat.y - 10,  Front,  BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   BackCustomer}}},
    {{6}, {
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {Seat.x - 80,  Home.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{7}, {
        {Here.x,       Home.y,       Front,  BackCustomer, First},
        {RightAisle.x, Home.y,       Right,  BackCustomer},
        {RightAisle.x, Seat.y - 10,  Front,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Right,  BackCustomer}}},
};

// All eight paths open with the same step to the cat's x at the pet's own height, and
// GoToCleanSeat relies on that when there is no seat. Seats 0 to 6 then turn back to the right
// aisle, while seat 7 lies further on in the same direction and skips it. Seats 0, 1, 4 and 6
// change to BackCustomer once the pet takes an aisle, whereas 2, 3, 5 and 7 stay in FrontFood to
// the end. Seat 4 is the long way round: along RightAisle.y to the left aisle, through it to
// Home.y, and then to the seat.
const SeatTable kFromTill = {
    {{0}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x - 80,  Home.y,       Left,   BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{1}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {Here.x,       RightAisle.y, Front,  FrontFood},
        {Seat.x - 80,  RightAisle.y, Left,   FrontFood},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{3}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {Here.x,       RightAisle.y, Front,  FrontFood},
        {Seat.x + 80,  RightAisle.y, Left,   FrontFood},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{4}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {Here.x,       RightAisle.y, Front,  FrontFood},
        {LeftAisle.x,  RightAisle.y, Left,   FrontFood},
        {LeftAisle.x,  Home.y,       Back,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{5}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {Here.x,       RightAisle.y, Front,  FrontFood},
        {Seat.x + 80,  RightAisle.y, Left,   FrontFood},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{6}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Seat.y - 10,  Back,   BackCustomer, First},
        {Seat.x - 80,  Seat.y - 10,  Right,  BackCustomer}}},
    {{7}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {Seat.x - 80,  Here.y,       Right,  FrontFood},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
};

// Here is the start of the whole walk, not the step before, so it means the pet's place at seat 0
// in every row. There is no path for seat 0 itself. Seats 2 and 5 go by the left aisle, 3 and 7 by
// the right one. For seat 2 the pet goes to Cat.x, then to Home.y, across to LeftAisle.x, along to
// LeftAisle.y, and only on the fifth step, towards Seat.x - 80, does it change to FrontFood. Seat
// 6 needs no detour: the pet keeps its height until it is level with Seat.x - 80.
const SeatTable kFromSeat0 = {
    {{1}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {Seat.x + 80,  Home.y,       Right,  BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {LeftAisle.x,  Home.y,       Left,   BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Front,  BackCustomer},
        {Seat.x - 80,  LeftAisle.y,  Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{3}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {RightAisle.x, Home.y,       Right,  BackCustomer},
        {RightAisle.x, RightAisle.y, Front,  BackCustomer},
        {Seat.x + 80,  RightAisle.y, Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{4}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontFood, First}}},
    {{5}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Cat.x,        Home.y,       Left,   BackCustomer},
        {LeftAisle.x,  Home.y,       Left,   BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Left,   BackCustomer},
        {Seat.x + 80,  LeftAisle.y,  Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontFood}}},
    {{6}, {
        {Seat.x - 80,  Here.y,       Right,  BackCustomer, First},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{7}, {
        {Here.x,       Home.y,       Right,  BackCustomer, First},
        {RightAisle.x, Home.y,       Right,  BackCustomer},
        {RightAisle.x, RightAisle.y, Front,  BackCustomer},
        {Seat.x - 80,  RightAisle.y, Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
};

// There is no path for seat 1 itself. Seats 0, 4 and 6 stay in BackCustomer all the way, and 4 and
// 6 are reached at the pet's own height without going by Home.y. Seats 2 and 5 take the left
// aisle, 3 and 7 the right one, and each of these four changes to FrontFood on leaving the aisle.
// Paths to 2, 4 and 5 do not stop at Cat.x. Seat 4 is the shortest: sideways to Seat.x + 80 at
// Here.y, then to Seat.y - 10.
const SeatTable kFromSeat1 = {
    {{0}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Back,   BackCustomer},
        {Seat.x - 80,  Home.y,       Left,   BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Right,  BackCustomer}}},
    {{2}, {
        {Here.x,       Home.y,       Left,   BackCustomer, First},
        {LeftAisle.x,  Home.y,       Left,   BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Front,  BackCustomer},
        {Seat.x - 80,  LeftAisle.y,  Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{3}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Right,  BackCustomer},
        {RightAisle.x, Home.y,       Right,  BackCustomer},
        {RightAisle.x, RightAisle.y, Front,  BackCustomer},
        {Seat.x + 80,  RightAisle.y, Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{4}, {
        {Seat.x + 80,  Here.y,       Left,   BackCustomer, First},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{5}, {
        {Here.x,       Home.y,       Left,   BackCustomer, First},
        {LeftAisle.x,  Here.y,       Left,   BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Front,  BackCustomer},
        {Seat.x + 80,  LeftAisle.y,  Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{6}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Seat.x - 80,  Here.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{7}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Right,  BackCustomer},
        {RightAisle.x, Home.y,       Right,  BackCustomer},
        {RightAisle.x, RightAisle.y, Front,  BackCustomer},
        {Seat.x - 80,  RightAisle.y, Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
};

// The walk starts in FrontFood, and seats 5 and 7 are reached without leaving that layer or
// entering an aisle. Seats 0, 1 and 4 go through the left aisle and change to BackCustomer one
// step after it, on the way along Home.y. Seat 6 goes along RightAisle.y and changes on the aisle
// step itself. Seat 3 keeps one layer but not one order in it: its first step carries Last, the
// two after it carry no mark, and the step that arrives carries First.
const SeatTable kFromSeat2 = {
    {{0}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {LeftAisle.x,  Here.y,       Left,   FrontFood},
        {LeftAisle.x,  Home.y,       Right,  FrontFood},
        {Seat.x - 80,  Home.y,       Right,  BackCustomer, First},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{1}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {LeftAisle.x,  Here.y,       Left,   FrontFood},
        {LeftAisle.x,  Home.y,       Right,  FrontFood},
        {Seat.x + 80,  Home.y,       Right,  BackCustomer, First},
        {Seat.x + 80,  Seat.y - 10,  Left,   BackCustomer}}},
    {{3}, {
        {Cat.x,        Here.y,       Right,  FrontFood, Last},
        {Cat.x,        RightAisle.y, Front,  FrontFood},
        {Seat.x + 80,  RightAisle.y, Right,  FrontFood},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontFood, First}}},
    {{4}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {LeftAisle.x,  Here.y,       Left,   FrontFood},
        {LeftAisle.x,  Home.y,       Left,   FrontFood},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer, First},
        {Seat.x + 80,  Seat.y - 10,  Left,   BackCustomer}}},
    {{5}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {Seat.x + 80,  Here.y,       Left,   FrontFood},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontFood}}},
    {{6}, {
        {Here.x,       RightAisle.y, Right,  FrontFood, First},
        {RightAisle.x, RightAisle.y, Right,  FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x - 80,  Home.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{7}, {
        {Seat.x - 80,  Here.y,       Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
};

// This is largely kFromSeat2 with the aisles exchanged: seats 0, 1 and 6 go through the right
// aisle, and seat 4 goes along LeftAisle.y to the left one. All four change to BackCustomer on the
// step that runs through the aisle to Home.y, so the sideways walk behind the customers is already
// in the new layer. Seat 2 has the same pattern as seat 3 in kFromSeat2, with Last on the first
// step and First on the one that arrives. Seats 5 and 7 stay in FrontFood.
const SeatTable kFromSeat3 = {
    {{0}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {RightAisle.x, Here.y,       Right,  FrontFood},
        {RightAisle.x, Home.y,       Left,   BackCustomer, First},
        {Seat.x - 80,  Home.y,       Left,   BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Right,  BackCustomer}}},
    {{1}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {RightAisle.x, Here.y,       Right,  FrontFood},
        {RightAisle.x, Home.y,       Left,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Left,   FrontFood, Last},
        {Cat.x,        LeftAisle.y,  Front,  FrontFood},
        {Seat.x - 80,  LeftAisle.y,  Left,   FrontFood},
        {Seat.x - 80,  Seat.y - 10,  Right,  FrontFood, First}}},
    {{4}, {
        {Here.x,       LeftAisle.y,  Left,   FrontFood, First},
        {LeftAisle.x,  LeftAisle.y,  Left,   FrontFood},
        {LeftAisle.x,  Home.y,       Back,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{5}, {
        {Seat.x + 80,  Here.y,       Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{6}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {RightAisle.x, Here.y,       Right,  FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x - 80,  Home.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{7}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {Seat.x - 80,  Here.y,       Right,  FrontFood},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
};

// Every path opens with the same step to Cat.x, facing left. Seats 0, 1 and 6 are then reached
// along Here.y in BackCustomer. Seats 2, 3, 5 and 7 all go by Home.y and the left aisle, even
// those approached from the right-hand side of the room in other tables, and change to FrontFood
// when they leave it. For seat 7 that makes Cat.x, Home.y, LeftAisle.x, LeftAisle.y, Seat.x - 80
// and Seat.y - 10, one coordinate at a time.
const SeatTable kFromSeat4 = {
    {{0}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Seat.x - 80,  Here.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Back,   BackCustomer}}},
    {{1}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Seat.x + 80,  Here.y,       Right,  BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Back,   BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Front,  BackCustomer},
        {Seat.x - 80,  LeftAisle.y,  Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{3}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Front,  BackCustomer},
        {Seat.x + 80,  LeftAisle.y,  Right,  FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Right,  FrontFood}}},
    {{5}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Left,   BackCustomer},
        {Seat.x + 80,  LeftAisle.y,  Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontFood}}},
    {{6}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Seat.x - 80,  Here.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Back,   BackCustomer}}},
    {{7}, {
        {Cat.x,        Here.y,       Left,   BackCustomer, First},
        {Cat.x,        Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  Home.y,       Right,  BackCustomer},
        {LeftAisle.x,  LeftAisle.y,  Front,  BackCustomer},
        {Seat.x - 80,  LeftAisle.y,  Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
};

// Every path opens with the same step to Cat.x, facing left in FrontFood. Seats 2, 3 and 7 need
// just one step more, straight to the standing place beside the seat, because they are served from
// the same layer. Seats 0, 1 and 4 go through the left aisle and seat 6 through the right one,
// with the change to BackCustomer on the aisle step. After the left aisle, 0 and 1 lie to the
// right and 4 to the left, which is why the facing differs on that last stretch along Home.y.
const SeatTable kFromSeat5 = {
    {{0}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {LeftAisle.x,  Here.y,       Right,  FrontFood},
        {LeftAisle.x,  Home.y,       Back,   BackCustomer, First},
        {Seat.x - 80,  Home.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{1}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {LeftAisle.x,  Here.y,       Right,  FrontFood},
        {LeftAisle.x,  Home.y,       Back,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Right,  BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Left,   BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Right,  FrontFood}}},
    {{3}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Right,  FrontFood}}},
    {{4}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {LeftAisle.x,  Here.y,       Right,  FrontFood},
        {LeftAisle.x,  Home.y,       Left,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{6}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {RightAisle.x, Here.y,       Right,  FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x - 80,  Home.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{7}, {
        {Cat.x,        Here.y,       Left,   FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Right,  FrontFood}}},
};

// Every path opens with the same step to Cat.x, facing right, and then turns back to the left.
// Seats 0, 1 and 4 are reached along Here.y in BackCustomer. Seats 2, 3, 5 and 7 all use the right
// aisle, which the pet enters at its own height instead of going by Home.y as in kFromSeat4. They
// change to FrontFood on the fourth step, once the pet has come to RightAisle.y and walks on to
// the seat.
const SeatTable kFromSeat6 = {
    {{0}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Seat.x - 80,  Here.y,       Left,   BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Back,   BackCustomer}}},
    {{1}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Seat.x + 80,  Here.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Back,   BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {RightAisle.x, Here.y,       Left,   BackCustomer},
        {RightAisle.x, RightAisle.y, Front,  BackCustomer},
        {Seat.x - 80,  RightAisle.y, Left,   FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{3}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {RightAisle.x, Here.y,       Left,   BackCustomer},
        {RightAisle.x, RightAisle.y, Front,  BackCustomer},
        {Seat.x + 80,  RightAisle.y, Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{4}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {Seat.x + 80,  Here.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Back,   BackCustomer}}},
    {{5}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {RightAisle.x, Here.y,       Left,   BackCustomer},
        {RightAisle.x, RightAisle.y, Front,  BackCustomer},
        {Seat.x + 80,  RightAisle.y, Left,   FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Back,   FrontFood}}},
    {{7}, {
        {Cat.x,        Here.y,       Right,  BackCustomer, First},
        {RightAisle.x, Here.y,       Left,   BackCustomer},
        {RightAisle.x, RightAisle.y, Right,  BackCustomer},
        {Seat.x - 80,  RightAisle.y, Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Right,  FrontFood}}},
};

// Every path opens with the same step to Cat.x, facing right in FrontFood. Seats 2, 3 and 5 follow
// with a single step to the left. Seats 0, 1, 4 and 6 go back to the right aisle and through it to
// Home.y, changing to BackCustomer there. No path from this seat uses the left aisle, not even the
// one to seat 4, which kFromTill reaches that way.
const SeatTable kFromSeat7 = {
    {{0}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x - 80,  Home.y,       Left,   BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Right,  BackCustomer}}},
    {{1}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{2}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {Seat.x - 80,  Seat.y - 10,  Left,   FrontFood}}},
    {{3}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontFood}}},
    {{4}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Back,   BackCustomer, First},
        {Seat.x + 80,  Home.y,       Left,   BackCustomer},
        {Seat.x + 80,  Seat.y - 10,  Front,  BackCustomer}}},
    {{5}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {Seat.x + 80,  Seat.y - 10,  Left,   FrontFood}}},
    {{6}, {
        {Cat.x,        Here.y,       Right,  FrontFood, First},
        {RightAisle.x, Here.y,       Left,   FrontFood},
        {RightAisle.x, Home.y,       Right,  BackCustomer, First},
        {Seat.x - 80,  Home.y,       Right,  BackCustomer},
        {Seat.x - 80,  Seat.y - 10,  Front,  BackCustomer}}},
};
// clang-format on

const std::array kFromSeat = {&kFromSeat0, &kFromSeat1, &kFromSeat2, &kFromSeat3,
                              &kFromSeat4, &kFromSeat5, &kFromSeat6, &kFromSeat7};

}  // namespace

// Returns the pet's route to the place beside `seat`. The job before decides where the walk
// starts: the till after a payment, `servedSeat` after a serve, and home after any other job.
// `servedSeat` is read only after a serve, so its value does not matter otherwise. A path ends at
// Seat.y - 10, 80 to the left or right of the seat. The side belongs to the seat, except that seat
// 1 is approached on its left from home and on its right from elsewhere.
Route GoToCleanSeat(Vec2 here, Vec2 cat, eMyCharacterStatusType prevJob, int servedSeat, int seat) {
    RouteBuilder route(here, seat, cat);
    // The builder takes the seat before the cat, unlike this method's own parameters. These three
    // values are what Here, Seat and Cat in the rows stand for, so they are given before any step
    // is added.
    if (prevJob == eMyCharacterStatusType::GoToPayment) {
        // Without a seat the pet still makes the step away from the till. It is the row that opens
        // each path of kFromTill, so adding it for a real seat as well would put it in the route
        // twice. If that shared opening changes in the table, change it here too.
        if (!IsSeat(seat)) route.Add({{Cat.x, Here.y, Right, FrontFood, First}});
        // The table covers seats 0 to 7, and the path is chosen by the seat given to the builder.
        route.AddForSeat(kFromTill);
    } else if (prevJob != eMyCharacterStatusType::ServeFood) {
        // Any job other than a payment or a serve counts as a start from home. For seats 2, 4 and
        // 5 the pet first goes to Cat.x in FrontTable and comes back to Here.x before it sets off;
        // the other seats start with the step to Home.y. From home, all eight paths arrive in
        // BackCustomer.
        route.AddForSeat(kFromHome);
    } else if (IsSeat(servedSeat)) {
        // The position in kFromSeat is the number of the seat, so the order of that list matters.
        // The IsSeat test has to come before the cast: a negative number, such as -1 for no seat,
        // would become a huge index, and operator[] of std::array does not check it. When the test
        // fails no step is added, and the route consists of the turn below.
        route.AddForSeat(*kFromSeat[static_cast<std::size_t>(servedSeat)]);
    }
    // Paths end facing whichever way the last step went, for example Back at seat 2 from the till
    // or Left at seat 3 from home. The closing turn gives the pet the same facing at every seat,
    // and it also applies when no path was added.
    return route.Turn(Front).Build();
}

}  // namespace solvarra::pet_routes
