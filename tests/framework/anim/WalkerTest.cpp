/*
 * Moves a node tick by tick along routes, towards single points and through a trigger, and checks
 * positions and reports. Routes and points share the same pattern: a play call sets the goal and
 * the end callback, and ticks carry the node on until it arrives, is stopped or runs out of time.
 */
#include "engine/scene/Trigger.h"
#include "framework/TickTest.h"
#include "framework/anim/QNCharacterMoveAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "framework/anim/QNTrigger.h"

namespace solvarra {
namespace {

using WalkerTest = TickTest;

TEST_F(WalkerTest, ARouteReportsEachLaterLegAndMayBeFollowedByAnother) {
    auto& walker = node.Add<QNCharacterMoveWayPointAnimation>();
    Lines legs;
    const auto onLeg = [&](eDirectionType direction, eCustomerPosType layer, eSiblingType sibling) {
        legs.push_back(Format("{0} {1} {2}", direction, layer, sibling));
    };
    // This runs as the first route's end callback and starts the next route on the same walker, so
    // the walker must be done with the old route before it calls.
    const auto walkBack = [&] {
        EXPECT_EQ(node.LocalPosition(), Vec2(0, 100));
        walker.PlayMoveAnimation(300, {{{0, 0}, eDirectionType::Down}}, nullptr, Mark('a'));
    };
    walker.PlayMoveAnimation(300,
                             {{{100, 0}, eDirectionType::Right},
                              {{100, 100}, eDirectionType::Up, eCustomerPosType::FrontChair},
                              {{0, 100}, eDirectionType::Left, eCustomerPosType::None, eSiblingType::Last}},
                             {this, onLeg}, {this, walkBack});
    // The walk and its reports go on while the node is hidden.
    node.SetActive(false);
    Tick(90);
    // Three legs give two reports, because the first leg is not announced.
    EXPECT_EQ(legs, (Lines{"Up FrontChair None", "Left None Last"}));
    EXPECT_EQ(node.LocalPosition(), Vec2());
    EXPECT_EQ(calls, "a");
}

TEST_F(WalkerTest, ALegThatTakesTooLongEndsWithAJump) {
    SetFrameTime(1);
    auto& walker = node.Add<QNCharacterMoveWayPointAnimation>();
    const auto x = [this] { return node.LocalPosition().x; };
    walker.PlayMoveAnimation(10, {{{1000, 0}, eDirectionType::Right}});
    // At 10 a tick the point is far out of reach, so the third tick puts the node on it.
    EXPECT_EQ(Trace(3, x), (std::vector<float>{10, 20, 1000}));

    // With the longer limit six ticks bring no jump: 1000 - 6 x 10 = 940. The stop then holds the
    // node there and drops the callback.
    walker.SetTimeOverPauseTime_Long();
    walker.PlayMoveAnimation(10, {{{0, 0}, eDirectionType::Left}}, nullptr, Mark('a'));
    Tick(6);
    walker.StopAnimation();
    Tick(6);
    EXPECT_EQ(x(), 940);
    EXPECT_EQ(calls, "");
}

TEST_F(WalkerTest, AStepNeverPassesItsPointAndANewPointKeepsTheSpeed) {
    SetFrameTime(1);
    auto& walker = node.Add<QNCharacterMoveAnimation>();
    walker.PlayMoveAnimation({500, 0}, 40, Mark('a'));
    // The new point and callback replace the old ones, but the speed of 1 is ignored while
    // walking. The third step would reach 120 and is cut to 100.
    walker.PlayMoveAnimation({100, 0}, 1, Mark('b'));
    EXPECT_EQ(Trace(3, [this] { return node.LocalPosition().x; }), (std::vector<float>{40, 80, 100}));
    EXPECT_EQ(calls, "b");
}

TEST_F(WalkerTest, ATriggerNoticesOnlyTheCatAndTheCustomers) {
    Lines heard;
    Node& door = engine.Root().AddChild("Door", {100, 0}, {20, 20});
    door.Add<QNTrigger>().SetOnTriggerCallback(
        {this, [&](bool entered, const std::string& name, const std::string& tag) {
             heard.push_back(Format("{0} {1} {2}", name, tag, entered ? "in" : "out"));
         }});
    node.SetSize({10, 10});
    node.Add<Collider>();
    for (const char* tag : {"MyCharacter", "Chicken", "Customer"}) {
        node.SetTag(tag);
        // At 100 the node is inside the door and at 0 it is outside, so each tag starts from
        // outside. One tick at each place lets both the entry and the exit be noticed.
        for (const int x : {100, 0}) {
            node.SetLocalPosition({x, 0});
            Tick();
        }
    }
    EXPECT_EQ(heard, (Lines{"Node MyCharacter in", "Node MyCharacter out", "Node Customer in", "Node Customer out"}));
}

}  // namespace

}  // namespace solvarra
