#pragma once

#include <utility>
#include <vector>

#include "character/routes/Route.h"

/// The notation in which the cat's and the pets' routes are written down. Each row is one point: x, y, and the facing,
/// layer and place in that layer with which the leg towards it is walked.
///
///     {Seat.x - 80, Home.y, Left, BackCustomer, First}
namespace solvarra::route_table {

/// What a coordinate is measured from. Most of these move as the restaurant grows.
enum class Anchor { Origin, Here, Cat, Seat, LeftAisle, RightAisle, Entrance, Exit, Gap, Counter, Till };

struct Coordinate {
    Anchor anchor = Anchor::Origin;
    float offset = 0;

    constexpr Coordinate operator+(float distance) const { return {anchor, offset + distance}; }
    constexpr Coordinate operator-(float distance) const { return {anchor, offset - distance}; }
};

struct Spot {
    Coordinate x;
    Coordinate y;

    constexpr explicit Spot(Anchor anchor) : x{anchor}, y{anchor} {}
    constexpr explicit Spot(Vec2 fixed) : x{Anchor::Origin, fixed.x}, y{Anchor::Origin, fixed.y} {}
};

inline constexpr Spot Origin{Anchor::Origin};
/// Where the walker stands as it sets out.
inline constexpr Spot Here{Anchor::Here};
/// For a pet: where the cat stood as it set out.
inline constexpr Spot Cat{Anchor::Cat};
/// Where the cat stands to work at the route's seat.
inline constexpr Spot Seat{Anchor::Seat};
/// The lower ends of the two aisles.
inline constexpr Spot LeftAisle{Anchor::LeftAisle};
inline constexpr Spot RightAisle{Anchor::RightAisle};
/// Just inside the two doors.
inline constexpr Spot Entrance{Anchor::Entrance};
inline constexpr Spot Exit{Anchor::Exit};
/// The passage beside the counter, the counter itself, and the cat's place behind it.
inline constexpr Spot Gap{Anchor::Gap};
inline constexpr Spot Counter{Anchor::Counter};
inline constexpr Spot Till{Anchor::Till};

inline constexpr auto Left = eDirectionType::Left;
inline constexpr auto Right = eDirectionType::Right;
inline constexpr auto Front = eDirectionType::Front;
inline constexpr auto Back = eDirectionType::Back;
/// Whichever way the row's x lies from `Here`.
inline constexpr auto Toward = eDirectionType::Horizontal;

inline constexpr auto BackCustomer = eCustomerPosType::BackCustomer;
inline constexpr auto FrontChair = eCustomerPosType::FrontChair;
inline constexpr auto FrontTable = eCustomerPosType::FrontTable;
inline constexpr auto FrontFood = eCustomerPosType::FrontFood;
inline constexpr auto FrontCounter = eCustomerPosType::FrontCounter;
inline constexpr auto Solvarra = eCustomerPosType::Solvarra;

inline constexpr auto First = eSiblingType::First;
inline constexpr auto Last = eSiblingType::Last;

struct Row {
    Coordinate x;
    Coordinate y;
    eDirectionType facing = eDirectionType::None;
    eCustomerPosType layer = eCustomerPosType::None;
    eSiblingType order = eSiblingType::None;
};
using Rows = std::vector<Row>;

/// The way to or from any of some seats.
struct SeatRoute {
    std::vector<int> seats;
    eDirectionType openingTurn = eDirectionType::None;
    Rows rows;

    SeatRoute(std::vector<int> forSeats, eDirectionType turn, Rows points)
        : seats(std::move(forSeats)), openingTurn(turn), rows(std::move(points)) {}
    SeatRoute(std::vector<int> forSeats, Rows points) : seats(std::move(forSeats)), rows(std::move(points)) {}
};
using SeatTable = std::vector<SeatRoute>;

/// Turns rows into the points of one walk.
class RouteBuilder {
public:
    explicit RouteBuilder(Vec2 here = {}, int seat = -1, Vec2 cat = {}) : m_here(here), m_cat(cat), m_seat(seat) {}

    RouteBuilder& Add(const Rows& rows);
    /// Adds the table's rows for the seat and takes their opening turn. A seat that is not listed adds nothing.
    RouteBuilder& AddForSeat(const SeatTable& table);
    RouteBuilder& Turn(eDirectionType openingTurn);
    Route Build() { return std::move(m_route); }

private:
    Vec2 PositionOf(Anchor anchor) const;

    Vec2 m_here;
    Vec2 m_cat;
    int m_seat;
    Route m_route;
};

/// The legs from `Here` to the front of a slot: along the row, up or down the middle aisle, and along again.
Rows StallRows(const StallWalk& walk);

}  // namespace solvarra::route_table
