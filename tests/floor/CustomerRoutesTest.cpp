/*
 * Checks the paths that guests and market visitors walk. Most tests ask CustomerRoutes for a list
 * of way points and look at its legs, its directions and its last point, without any guest in
 * play. The last test lets a real Customer walk through the market and waits for it to report that
 * it has left.
 */
#include "floor/customer/CustomerRoutes.h"

#include "floor/customer/Customer.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

using namespace CustomerRoutes;
using enum eDirectionType;
using CustomerRoutesTest = GameTest;

void BuyChairs(float chairs) {
    Staging::BuyUntil(eUpgradeType::Restaurant_Seat, eUpgradeRewardType::Chair, chairs);
}

/// Every leg runs along a row or an aisle, and the walker looks where it is going.
void ExpectStraightAndFacingAhead(Vec2 from, const Route& route) {
    for (const WayPointData& point : route) {
        // The exchange hands back the point before and makes this one the start of the next leg.
        const Vec2 leg = point.Pos() - std::exchange(from, point.Pos());
        // A point on the spot has no direction to compare, so it may face any way.
        if (leg == Vec2()) continue;
        ASSERT_TRUE(leg.x == 0 || leg.y == 0);
        // Upwards is Back and downwards is Front: a leg from (0, 0) to (0, 50) must face Back.
        EXPECT_EQ(point.DirectionType(), leg.x == 0 ? (leg.y > 0 ? Back : Front) : (leg.x > 0 ? Right : Left));
    }
}

TEST_F(CustomerRoutesTest, TheWaysToAndFromEverySeatAreWalkedStraight) {
    StartStage();
    // The numbers rise because chairs are only ever bought within the test.
    for (const int chairs : {1, 2, 3, 4, 8}) {
        if (chairs > 1) BuyChairs(static_cast<float>(chairs));
        for (int seat = 0; seat < chairs; ++seat) {
            SCOPED_TRACE(Format("seat {0} of {1}", seat, chairs));
            const Route in = GetToPositionList_EnterRestaurant(GetWaitingLinePosition(0), seat);
            ExpectStraightAndFacingAhead(GetWaitingLinePosition(0), in);
            EXPECT_EQ(in.back().Pos(), GetSeatPos(seat));
            const Route out = GetToPositionList_GoToPayment(GetSeatPos(seat), seat, 2);
            ExpectStraightAndFacingAhead(GetSeatPos(seat), out);
            EXPECT_EQ(out.back().Pos(), Vec2(chairs == 8 ? 160 : 45, 110));
        }
        if (chairs == 1) continue;
        EXPECT_EQ(GetToPositionList_EnterRestaurant({}, 1).size(), chairs < 4 ? 3U : 5U) << "round the chair in front";
    }
    // With eight chairs the seats run from 0 to 7. A seat outside that range gives an empty route,
    // so its back() mustn't be read.
    EXPECT_TRUE(GetToPositionList_EnterRestaurant({}, 8).empty());
    EXPECT_TRUE(GetToPositionList_GoToPayment({}, -1, 0).empty());
}

TEST_F(CustomerRoutesTest, AMarketVisitorChangesRowsByTheAisle) {
    const std::vector<Vec2> items{{-205, -295}, {-95, -295}, {205, 65}, {0, 405}};
    for (const Vec2 before : items) {
        for (const Vec2 next : items) {
            // A visitor stands 160 below the item it looks at.
            const Vec2 from = before - Vec2(0, 160);
            const Route route = GetToPositionList_Watching_Next(from, next);
            ExpectStraightAndFacingAhead(from, route);
            EXPECT_EQ(route.back().Pos(), next - Vec2(0, 160));
            // Within a row the visitor goes straight to the next item. Otherwise its first point
            // lies in the aisle at x = 0: from (-205, -455) it reaches (205, -95) by way of x = 0.
            EXPECT_EQ(route.front().Pos().x, before.y == next.y ? next.x : 0);
        }
    }
}

TEST_F(CustomerRoutesTest, AMarketVisitorLooksAroundAndLeaves) {
    Node& stage = StartStage();
    Staging::BuyEverything();
    auto& visitor = Instantiate<Customer>(stage, "Visitor");
    // One visitor is used for all 26 looks, so Init has to clear what the visit before left
    // behind.
    for (int look = 1; look <= 26; ++look) {
        int left = -1;
        visitor.Init(look, look);
        visitor.PlayAppearCustomer_Watching({&visitor, [&](int index, bool) { left = index; }});
        WaitUntil([&] { return visitor.CustomerType() == eCustomerType::Solvarra_Watching; }, "a look at a stall");
        // The callback writes to `left`, a local of this round, so the round has to last until it
        // has been called.
        WaitUntil([&] { return left == look; }, "the visitor to leave", 300);
        EXPECT_GE(visitor.Position().x, APPEAR_POSITION_X_MIN);
    }
}

}  // namespace

}  // namespace solvarra
