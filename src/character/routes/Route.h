#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "framework/anim/WayPointData.h"

namespace solvarra {

inline constexpr int kSeatCount = 8;

constexpr bool IsSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

/// These seats are served from behind their tables, the others from the front.
constexpr bool IsUpperSeat(int seat) {
    return seat == 0 || seat == 1 || seat == 4 || seat == 6;
}

/// Which way one looks on a walk along a row: `Front` if it goes nowhere.
constexpr eDirectionType FacingAlongRow(float fromX, float toX) {
    if (fromX == toX) return eDirectionType::Front;
    return fromX < toX ? eDirectionType::Right : eDirectionType::Left;
}

/// A walk that is ready to be walked. It has no points if there is no such way.
struct Route {
    std::vector<WayPointData> points;
    /// How a pet turns as it sets out. The cat has chosen its facing by then.
    eDirectionType openingTurn = eDirectionType::None;
};

/// A walk between two slots of the market. Before the first stall of a visit the previous ones are -1.
struct StallWalk {
    int prevShopkeeperSeq = -1;
    int shopkeeperSeq = -1;
    int prevItemSeq = -1;
    int itemSeq = -1;
};

}  // namespace solvarra
