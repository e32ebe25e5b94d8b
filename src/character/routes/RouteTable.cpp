/*
 * Turns the symbolic rows of a route into points and works out the legs between two market stalls.
 * The builder looks anchors up while rows are added, so a finished route keeps the positions of
 * that moment and has to be built again when the room changes.
 */
#include "character/routes/RouteTable.h"

#include <algorithm>

#include "state/GameManager.h"

namespace solvarra::route_table {
namespace {

/// How far below a slot its buyer stands.
constexpr float kStallDistance = 170;

// The -1 before a visit's first stall falls into row 0, so a walk from there to stall 0 counts as
// staying in the row.
int MarketRowOf(int shopkeeperSeq) {
    if (shopkeeperSeq == 1 || shopkeeperSeq == 2) return 1;
    return shopkeeperSeq == 3 ? 2 : 0;
}

}  // namespace

RouteBuilder& RouteBuilder::Add(const Rows& rows) {
    for (const Row& row : rows) {
        const Vec2 point{PositionOf(row.x.anchor).x + row.x.offset, PositionOf(row.y.anchor).y + row.y.offset};
        // Toward is measured from the start of the whole walk, not from the row before. With
        // here.x at 0, rows to 100 and then to 50 both face Right.
        const eDirectionType facing = row.facing == Toward ? FacingAlongRow(m_here.x, point.x) : row.facing;
        m_route.points.emplace_back(point, facing, row.layer, row.order);
    }
    return *this;
}

RouteBuilder& RouteBuilder::AddForSeat(const SeatTable& table) {
    for (const SeatRoute& route : table) {
        // The first entry that lists the seat wins, and its turn replaces an earlier one even if
        // it is None.
        if (std::ranges::count(route.seats, m_seat) > 0) return Turn(route.openingTurn).Add(route.rows);
    }
    return *this;
}

RouteBuilder& RouteBuilder::Turn(eDirectionType openingTurn) {
    m_route.openingTurn = openingTurn;
    return *this;
}

Vec2 RouteBuilder::PositionOf(Anchor anchor) const {
    const GameManager& game = GameManager::Instance();
    switch (anchor) {
        case Anchor::Origin: break;
        case Anchor::Here: return m_here;
        case Anchor::Cat: return m_cat;
        // Rows that use Seat need a builder that was given one; the default is -1.
        case Anchor::Seat: return game.GetSeatPos(m_seat);
        case Anchor::LeftAisle: return game.GetLeftCorridorPosiiton();
        case Anchor::RightAisle: return game.GetRightCorridorPosiiton();
        case Anchor::Entrance: return game.GetEnterRestaurantPosition();
        case Anchor::Exit: return game.GetExitRestaurantPosition();
        case Anchor::Gap: return game.GetCounterEntrancePos();
        case Anchor::Counter: return game.GetCounterPosition();
        case Anchor::Till: return game.GetCounterMyCharacterPosition();
    }
    return {};
}

Rows StallRows(const StallWalk& walk) {
    const auto facing = [&walk](auto rule) {
        return rule(walk.prevShopkeeperSeq, walk.shopkeeperSeq, walk.prevItemSeq, walk.itemSeq);
    };
    const eDirectionType second = facing(&MarketLayout::GetDirectionType_MoveToShopkeeper_Second);
    const eDirectionType third = facing(&MarketLayout::GetDirectionType_MoveToShopkeeper_Third);

    const Spot slot(MarketLayout::GetShopkeeperItemPosition(walk.shopkeeperSeq, walk.itemSeq));
    const bool staysInRow = MarketRowOf(walk.prevShopkeeperSeq) == MarketRowOf(walk.shopkeeperSeq);
    // Within a row the first leg leads right to the slot's x, otherwise to the middle aisle at x
    // 0.
    const Coordinate aisle = staysInRow ? slot.x : Origin.x;

    Rows rows{{aisle, Here.y, facing(&MarketLayout::GetDirectionType_MoveToShopkeeper_First), Solvarra}};
    // None from a rule means that the leg is not needed. For a slot at y 300 the buyer stops at
    // 130.
    if (second != eDirectionType::None) rows.push_back({aisle, slot.y - kStallDistance, second, Solvarra});
    if (third != eDirectionType::None) rows.push_back({slot.x, slot.y - kStallDistance, third, Solvarra});
    return rows;
}

}  // namespace solvarra::route_table
