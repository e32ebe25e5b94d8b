#pragma once

#include <vector>

#include "framework/anim/WayPointData.h"

/// Where customers stand and which ways they take, on the floor as it is now.
namespace solvarra::CustomerRoutes {

using Route = std::vector<WayPointData>;

// The street. Its ends lie just off the screen; guests arrive on its upper half, and passers-by keep to the lower.
inline constexpr float APPEAR_POSITION_X_MIN = 500;
inline constexpr float APPEAR_POSIIOTN_X = 530;
inline constexpr float APPEAR_POSIIOTN_X_MAX = 560;
inline constexpr float APPEAR_POSIIOTN_Y_MIN = -510;
inline constexpr float APPEAR_POSITION_Y_WALK_AWAY = -480;
inline constexpr float APPEAR_POSIIOTN_Y = -460;
inline constexpr float APPEAR_POSIIOTN_Y_MAX = -420;

/// Left or right, by chance.
eDirectionType RandomFacing();
/// The x of a spot at the end of the street from which a walker with this facing comes.
float RandomStreetEnd(eDirectionType facing);
/// Right, left, or to the front if the two are the same.
eDirectionType FacingFromTo(float fromX, float toX);

Vec2 GetWaitingLinePosition(int waitingSeq);
Vec2 GetWaitingPaymentPosition(int waitingSeq);
/// Where a guest sits, how it faces, and whether it is drawn behind or in front of its neighbours.
WayPointData GetSeat(int seatSeq);
inline Vec2 GetSeatPos(int seatSeq) {
    return GetSeat(seatSeq).Pos();
}
/// Of a seated guest's bubble and progress bar. In the front row they stand aside, to show the guest behind.
Vec2 GetOverHeadPosition(int seatSeq = 0);

Route ToWaitingLine(Vec2 from, eDirectionType facing, int waitingSeq);
// Both are empty for what is no seat.
Route GetToPositionList_EnterRestaurant(Vec2 from, int seatSeq);
Route GetToPositionList_GoToPayment(Vec2 from, int seatSeq, int waitingSeq);
/// Straight down to the street, and off to the right.
Route ToStreet(Vec2 from);
Route GivingUp();
Route PinkCatLeaving(Vec2 from);

// At the market a visitor stands below the item that it looks at. All rows are reached by the aisle in the middle.

/// Empty for what is no stall.
Route GetToPositionList_Watching(Vec2 from, eDirectionType facing, int shopkeeperSeq, Vec2 item);
Route GetToPositionList_Watching_Next(Vec2 from, Vec2 item);
Route LeavingMarket(Vec2 from, float streetEnd);

}  // namespace solvarra::CustomerRoutes
