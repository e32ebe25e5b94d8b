/*
 * Checks the routes of cat and pet as plain lists of points, without either actor on the stage.
 * `Follow` walks such a list and gives its last point, which then serves as the start of the next
 * route, so a chain of calls plays through a job as the game would. The first two tests go through
 * the seats in each size of room and through the walks between stalls. The last two pin down the
 * exact points of a few routes where the way matters as well as the end.
 */
#include <cmath>

#include "character/CharacterStage.h"
#include "character/routes/CatRoutes.h"
#include "character/routes/PetRoutes.h"

namespace solvarra {
namespace {

using enum eDirectionType;
using Layer = eCustomerPosType;
using Order = eSiblingType;
using Job = eMyCharacterStatusType;
using Points = std::vector<WayPointData>;

class RoutesTest : public GameTest {
protected:
    void SetUp() override { StartStage(); }
};

/// Where the route ends. On the way it checks that even the slowest walker never runs into a leg's time limit.
Vec2 Follow(Vec2 at, const Route& route) {
    constexpr float kLongestLeg = 300 * 3;
    // An empty route would otherwise pass as one that ends where it began.
    EXPECT_FALSE(route.points.empty());
    for (const WayPointData& point : route.points) {
        EXPECT_LT((point.Pos() - at).Length(), kLongestLeg);
        at = point.Pos();
    }
    return at;
}

void ExpectBeside(Vec2 pet, Vec2 cat) {
    // The pet may stand on either side of the cat, 80 across and 10 lower: a cat at (40, 440) and
    // a pet at (-40, 430) fit.
    EXPECT_EQ(Vec2(std::abs(pet.x - cat.x), pet.y - cat.y), Vec2(80, -10));
}

void CheckWorkAt(int seat, int chairs) {
    const GameManager& game = GameManager::Instance();
    const Vec2 place = game.GetSeatPos(seat);
    const Vec2 till = game.GetCounterMyCharacterPosition();
    const Vec2 home = cat_routes::kInitPos;
    const Vec2 petHome = pet_routes::kInitPos;
    // The pet's place at the till depends on the room: one for a single chair, one for more chairs
    // before the expansion and one after it.
    const Vec2 petTill = chairs == 1 ? Vec2{110, 235} : game.expensionCount() == 0 ? Vec2{165, 275} : Vec2{200, 165};

    Vec2 pet;
    for (const auto course : {eFoodCategoryType::Food, eFoodCategoryType::Drink, eFoodCategoryType::Dessert}) {
        const Vec2 station = Follow(home, cat_routes::GoToCountertop(home, course));
        pet = Follow(petHome, pet_routes::GoToCountertop(petHome, course));
        ExpectBeside(pet, station);
        EXPECT_EQ(Follow(station, cat_routes::GoToServeFood(station, seat)), place);
        pet = Follow(pet, pet_routes::GoToServeFood(pet, station, seat, course));
        ExpectBeside(pet, place);
    }
    EXPECT_EQ(Follow(place, cat_routes::FinishServeFood(place, seat)), home);
    // `pet` still holds the place beside the seat from the last round of the loop, the dessert.
    // The routes away from the seat start there.
    EXPECT_EQ(Follow(pet, pet_routes::FinishServeFood(pet, place, seat)), petHome);
    EXPECT_EQ(Follow(place, cat_routes::GoToSink(place, seat)), cat_routes::kSinkPos);
    EXPECT_EQ(Follow(pet, pet_routes::GoToSink(pet, place, seat)), pet_routes::kSinkPos);
    EXPECT_EQ(Follow(place, cat_routes::GoToPayment(place, Job::ServeFood, seat)), till);
    EXPECT_EQ(Follow(pet, pet_routes::GoToPayment(pet, place, Job::ServeFood, seat)), petTill);

    // `before` names the job that the two are coming from, and must fit the points they start at:
    // none at home, the payment at the till, the serving at another seat.
    const auto checkClearing = [&](Vec2 catFrom, Vec2 petFrom, Job before, int target) {
        const Vec2 stop = game.GetSeatPos(target);
        EXPECT_EQ(Follow(catFrom, cat_routes::GoToCleanSeat(catFrom, before, seat, target)), stop);
        ExpectBeside(Follow(petFrom, pet_routes::GoToCleanSeat(petFrom, catFrom, before, seat, target)), stop);
    };
    checkClearing(home, petHome, Job::None, seat);
    checkClearing(till, petTill, Job::GoToPayment, seat);
    for (int other = 0; other < chairs; ++other) {
        if (other != seat) checkClearing(place, pet, Job::ServeFood, other);
    }
}

TEST_F(RoutesTest, EveryWorkRouteEndsOnItsStopInEveryRoom) {
    for (int chairs = 1; chairs <= kSeatCount; ++chairs) {
        // Chairs are only ever added, so the rooms have to be tried from the smallest up.
        if (chairs > 1) BuyChairs(chairs);
        for (int seat = 0; seat < chairs; ++seat) {
            SCOPED_TRACE(Format("seat {0} of {1}", seat, chairs));
            CheckWorkAt(seat, chairs);
        }
    }
}

TEST_F(RoutesTest, EveryStallWalkEndsBeforeItsSlotWithThePetAStepBehind) {
    const auto front = [](int stall, int slot) {
        // A stall of -1 stands for the place where the cat waits on arriving at the market.
        return stall < 0 ? cat_routes::kSolvarraPos
                         : GameManager::GetShopkeeperItemPosition(stall, slot) - Vec2{0, 170};
    };
    for (int from = -1; from < 4; ++from) {
        for (int to = 0; to < 4; ++to) {
            // Walks start at slot 0, so leaving it out as a goal keeps a walk within one stall
            // from ending where it began.
            for (int slot = 1; slot < 3; ++slot) {
                const StallWalk walk{from, to, from < 0 ? -1 : 0, slot};
                const Vec2 cat = front(from, 0);
                const Vec2 pet = cat - Vec2{80, 0};
                EXPECT_EQ(Follow(cat, cat_routes::GoToShopkeeper(cat, walk)), front(to, slot));
                // Only the distance counts here, so the pet may end up on either side of the cat.
                EXPECT_EQ((Follow(pet, pet_routes::GoToShopkeeper(pet, cat, walk)) - front(to, slot)).Length(), 80);
            }
        }
    }
}

TEST_F(RoutesTest, ALowerSeatIsServedByWayOfTheAisle) {
    BuyChairs(4);
    // The last two points share one place: the cat arrives facing right, then turns to the back
    // without a step.
    EXPECT_EQ(cat_routes::GoToServeFood(cat_routes::kDessertPos, 2).points,
              (Points{{{120, 400}, Front, Layer::FrontChair, Order::First},
                      {{-165, 400}, Left, Layer::FrontChair},
                      {{-165, 190}, Front, Layer::FrontChair},
                      {{-40, 190}, Right, Layer::FrontTable},
                      {{-40, 190}, Back, Layer::FrontTable, Order::Last}}));
}

TEST_F(RoutesTest, ThePetLetsTheCatGoFirst) {
    BuyChairs(4);
    const auto xs = [](const Route& route) {
        std::vector<float> result;
        for (const WayPointData& point : route.points) result.push_back(point.Pos().x);
        return result;
    };
    EXPECT_EQ(xs(pet_routes::GoToServeFood({-40, 430}, {40, 440}, 1, eFoodCategoryType::Food)),
              (std::vector<float>{-40, -40, -40}));
    // The pet first goes to the cat's own x, -120, and only then back to -40. In the case before,
    // it can keep to its -40 all the way.
    EXPECT_EQ(xs(pet_routes::GoToServeFood({-40, 430}, {-120, 440}, 1, eFoodCategoryType::Drink)),
              (std::vector<float>{-120, -40, -40, -40, -40}));
    EXPECT_EQ(xs(pet_routes::GoToServeFood({40, 430}, {120, 440}, 1, eFoodCategoryType::Dessert)),
              (std::vector<float>{120, 120, -40, -40}));
    // Here too the pet passes through the cat's x, -40, before it goes down to 150 and across to
    // the next seat.
    EXPECT_EQ(pet_routes::GoToCleanSeat({-120, 180}, {-40, 190}, Job::ServeFood, 2, 3).points,
              (Points{{{-40, 180}, Right, Layer::FrontFood, Order::Last},
                      {{-40, 150}, Front, Layer::FrontFood},
                      {{120, 150}, Right, Layer::FrontFood},
                      {{120, 180}, Left, Layer::FrontFood, Order::First}}));
}

}  // namespace
}  // namespace solvarra
