#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/NamedEnum.h"

namespace solvarra {

/// Which way a character faces; part of its sprites' names.
NAMED_ENUM(eDirectionType, None, Left, Right, Up, Down, Vertical, Horizontal, Front, Back, Random, Count);

/// What a character is doing; part of its sprites' names.
NAMED_ENUM(eCharacterMoveType, None, StandBy, Walk, Work, CleanSeat, Sleep, WakeUp, Count);

/// The layer of the floor, or the place among its siblings, that a walker takes. `Solvarra` marks walks in the market,
/// which change no layer.
NAMED_ENUM(eCustomerPosType, None, BackCustomer, FrontChair, FrontTable, FrontFood, FrontCounter, Solvarra, First, Last,
           Count);

/// Whether a walker goes behind its siblings or in front of them.
NAMED_ENUM(eSiblingType, None, First, Last, Count);

/// One point of a route, and how the walker is shown on the leg that leads to it.
class WayPointData {
public:
    constexpr WayPointData(Vec2 pos, eDirectionType directionType,
                           eCustomerPosType customerPosType = eCustomerPosType::None,
                           eSiblingType siblingType = eSiblingType::None)
        : m_pos(pos), m_directionType(directionType), m_customerPosType(customerPosType), m_siblingType(siblingType) {}

    constexpr bool operator==(const WayPointData&) const = default;

    /// In the space of the walker's parent.
    constexpr Vec2 Pos() const { return m_pos; }
    constexpr eDirectionType DirectionType() const { return m_directionType; }
    constexpr eCustomerPosType CustomerPosType() const { return m_customerPosType; }
    constexpr eSiblingType SiblingType() const { return m_siblingType; }

private:
    Vec2 m_pos;
    eDirectionType m_directionType;
    eCustomerPosType m_customerPosType;
    eSiblingType m_siblingType;
};

}  // namespace solvarra
