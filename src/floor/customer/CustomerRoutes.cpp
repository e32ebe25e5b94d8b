/*
 * Works out places and routes from a fixed table of seats and from the positions that GameManager
 * reports. It keeps no state of its own, so a route fits the floor at the moment of the call and
 * does not follow later changes. A route leaves out the starting point, and each of its points
 * carries the facing for the leg that leads to it. Larger y values lie farther up the screen.
 */
#include "floor/customer/CustomerRoutes.h"

#include <array>
#include <cmath>

#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra::CustomerRoutes {
namespace {

using enum eDirectionType;
using Layer = eCustomerPosType;

// The gap between neighbours, both in the line at the door and in the one at the counter.
constexpr float kLinePitch = 60;
/// Guests step in and out this far in front of their chair.
constexpr float kChairStep = 15;
constexpr float kSingleTableY = 280;
constexpr float kBackRowY = 320;
constexpr float kFrontRowY = 235;
constexpr float kOverHeadY = 80;
constexpr float kWatchingDistance = 160;
constexpr float kSameRowTolerance = 1e-6F;
/// With this many chairs, the one in front bars the straight way up to seat 1.
constexpr int kChairsThatBarSeatOne = 4;

// One chair, as it stands when there is more than one table. The seat number is its index in
// kSeats, so the order of that table must not change.
struct Seat {
    Vec2 position;
    eDirectionType facing;
    /// Whether it is reached from the left corridor or from the right one.
    bool isOnLeft;
    /// Whether its guest comes straight up from the entrance's row instead.
    bool isEnteredStraight;
    float overHeadX;
};

constexpr std::array<Seat, 8> kSeats{{
    {{-100, kBackRowY}, Right, true, false, 0},
    {{105, kBackRowY}, Left, false, false, 0},
    {{-100, kFrontRowY}, Right, true, false, -20},
    {{105, kFrontRowY}, Left, false, true, 20},
    {{-225, kBackRowY}, Left, true, false, 0},
    {{-225, kFrontRowY}, Left, true, true, 20},
    {{225, kBackRowY}, Right, false, false, 0},
    {{225, kFrontRowY}, Right, false, true, -20},
}};

// Gives null for a number outside 0 to 7. Callers turn that into an empty route or a default
// place.
const Seat* FindSeat(int seatSeq) {
    return seatSeq >= 0 && seatSeq < std::ssize(kSeats) ? &kSeats[static_cast<std::size_t>(seatSeq)] : nullptr;
}

float CorridorX(const Seat& seat) {
    const GameManager& game = GameManager::Instance();
    return (seat.isOnLeft ? game.GetLeftCorridorPosiiton() : game.GetRightCorridorPosiiton()).x;
}

Vec2 LookingSpot(Vec2 item) {
    return {item.x, item.y - kWatchingDistance};
}

}  // namespace

eDirectionType RandomFacing() {
    return Random::Int(0, 2) == 0 ? Left : Right;
}

float RandomStreetEnd(eDirectionType facing) {
    // A walker facing right starts between -560 and -500, one facing left between 500 and 560.
    const float distance = Random::Float(APPEAR_POSITION_X_MIN, APPEAR_POSIIOTN_X_MAX);
    return facing == Right ? -distance : distance;
}

eDirectionType FacingFromTo(float fromX, float toX) {
    if (fromX == toX) return Front;
    return fromX < toX ? Right : Left;
}

Vec2 GetWaitingLinePosition(int waitingSeq) {
    // The line runs down the screen from y 0: place 2 is at y -120.
    return {GameManager::Instance().GetEnterRestaurantPosition().x, -kLinePitch * static_cast<float>(waitingSeq)};
}

Vec2 GetWaitingPaymentPosition(int waitingSeq) {
    // This line grows to the left of the exit: place 2 stands 120 away from it.
    return GameManager::Instance().GetExitRestaurantPosition() - Vec2(kLinePitch * static_cast<float>(waitingSeq), 0);
}

WayPointData GetSeat(int seatSeq) {
    const Seat* seat = FindSeat(seatSeq);
    if (!seat) return {{}, Back};
    Vec2 position = seat->position;
    // Must be read before y is changed for a single table. At 280 the comparison with the back row
    // would fail, and seats 0 and 1 would be drawn in front.
    const eSiblingType depth = position.y == kBackRowY ? eSiblingType::First : eSiblingType::Last;
    if (seatSeq <= 1 && GameManager::Instance().GetTableCount() == 1) position.y = kSingleTableY;
    return {position, seat->facing, Layer::None, depth};
}

Vec2 GetOverHeadPosition(int seatSeq) {
    const Seat* seat = FindSeat(seatSeq);
    return {seat ? seat->overHeadX : 0, kOverHeadY};
}

Route ToWaitingLine(Vec2 from, eDirectionType facing, int waitingSeq) {
    const Vec2 place = GetWaitingLinePosition(waitingSeq);
    // Sideways along the street first, then up into the line from below.
    return {{{place.x, from.y}, facing}, {place, Back}};
}

Route GetToPositionList_EnterRestaurant(Vec2 from, int seatSeq) {
    const Seat* seat = FindSeat(seatSeq);
    if (!seat) return {};
    const GameManager& game = GameManager::Instance();
    // Taken from GetSeatPos and not from the table, so that the route ends at the lowered chair
    // when there is a single table.
    const Vec2 chair = GetSeatPos(seatSeq);
    const float rowY = game.GetEnterCorridorPosiiton().y;

    Route route{{{from.x, rowY}, Back, Layer::FrontCounter}};
    if (seat->isEnteredStraight || (seatSeq == 1 && game.chairCount() < kChairsThatBarSeatOne)) {
        route.push_back({{chair.x, rowY}, Right, Layer::FrontCounter});
    } else {
        route.push_back({{CorridorX(*seat), rowY}, Right, Layer::FrontCounter});
        // Stops short of the chair's own height. For seat 0 at y 320 the guest leaves the corridor
        // at y 305, crosses to x -100 and then steps up.
        route.push_back({{CorridorX(*seat), chair.y - kChairStep}, Back, Layer::FrontChair});
        route.push_back({{chair.x, chair.y - kChairStep}, seat->facing, Layer::FrontChair});
    }
    route.emplace_back(chair, Back, Layer::FrontTable);
    return route;
}

Route GetToPositionList_GoToPayment(Vec2 from, int seatSeq, int waitingSeq) {
    const Seat* seat = FindSeat(seatSeq);
    if (!seat) return {};
    const Vec2 gap = GameManager::Instance().GetCounterEntrancePos();
    const Vec2 place = GetWaitingPaymentPosition(waitingSeq);
    const float corridorX = CorridorX(*seat);
    const eDirectionType awayFromTable = seat->facing == Right ? Left : Right;
    // Back from the chair, sideways to the corridor, down to the height of the gap, through it,
    // down to the row of the line and right into place. From seat 2 at (-100, 235) the first point
    // is (-100, 220).
    return {{{from.x, from.y - kChairStep}, Front, Layer::FrontChair},
            {{corridorX, from.y - kChairStep}, awayFromTable, Layer::FrontTable},
            {{corridorX, gap.y}, Front, Layer::FrontTable},
            {gap, seat->isOnLeft ? Right : Left, Layer::FrontTable},
            {{gap.x, place.y}, Front, Layer::FrontTable},
            {place, Right, Layer::FrontCounter}};
}

Route ToStreet(Vec2 from) {
    return {{{from.x, APPEAR_POSIIOTN_Y}, Front}, {{APPEAR_POSIIOTN_X, APPEAR_POSIIOTN_Y}, Right}};
}

Route GivingUp() {
    // Needs no starting point, since all places in the waiting line share this x and the first leg
    // leads straight down.
    return {{{GetWaitingLinePosition(0).x, APPEAR_POSIIOTN_Y_MAX}, Front},
            {{APPEAR_POSIIOTN_X_MAX, APPEAR_POSIIOTN_Y_MAX}, Right}};
}

Route PinkCatLeaving(Vec2 from) {
    const float exitX = GameManager::Instance().GetExitRestaurantPosition().x;
    // Goes behind its siblings for the way across, and in front of them from the way down onwards.
    return {{{exitX, from.y}, Left, Layer::First},
            {{exitX, APPEAR_POSIIOTN_Y_MAX}, Front, Layer::Last},
            {{APPEAR_POSIIOTN_X_MAX, APPEAR_POSIIOTN_Y_MAX}, Right, Layer::Last}};
}

Route GetToPositionList_Watching(Vec2 from, eDirectionType facing, int shopkeeperSeq, Vec2 item) {
    const Vec2 spot = LookingSpot(item);
    const auto byAisle = [&](eDirectionType turn) {
        // Into the middle aisle at x 0 while still at the old height, up to the row, then sideways
        // to the item.
        return Route{{{0, from.y}, facing}, {{0, spot.y}, Back}, {spot, turn}};
    };
    switch (shopkeeperSeq) {
        case 0:
        // These stalls are approached from directly below, without the aisle.
        case 5: return {{{spot.x, from.y}, facing}, {spot, Back}};
        case 1:
        case 3: return byAisle(Left);
        case 2:
        case 4: return byAisle(Right);
        default: return {};
    }
}

Route GetToPositionList_Watching_Next(Vec2 from, Vec2 item) {
    const Vec2 spot = LookingSpot(item);
    // Positions reached by walking may be off by rounding, so the heights need not match exactly.
    // The margin grows with the height: at y 200 it is 0.0002.
    if (std::abs(spot.y - from.y) <= kSameRowTolerance * std::abs(spot.y))
        return {{spot, FacingFromTo(from.x, spot.x)}};
    Route route{{{0, from.y}, FacingFromTo(from.x, 0)}, {{0, spot.y}, from.y < spot.y ? Back : Front}};
    // An item right above the aisle is reached already; another leg would have no length.
    if (spot.x != 0) route.emplace_back(spot, FacingFromTo(0, spot.x));
    return route;
}

Route LeavingMarket(Vec2 from, float streetEnd) {
    Route route;
    if (from.x != 0) route.push_back({{0, from.y}, FacingFromTo(from.x, 0)});
    route.push_back({{0, APPEAR_POSIIOTN_Y_MIN}, Front});
    // The facing is fixed, so streetEnd has to lie on the right, as RandomStreetEnd gives it for a
    // walker facing left.
    route.push_back({{streetEnd, APPEAR_POSIIOTN_Y_MIN}, Right});
    return route;
}

}  // namespace solvarra::CustomerRoutes
