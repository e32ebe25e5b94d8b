/*
 * Lets the robot play whole days, alone or after bursts of random input, and checks what is left
 * afterwards: the save, the count of live nodes, the heap and the log. RobotTest supplies the day
 * loop, and MonkeyTest builds on it with a choice of how far the game has come. Seeds fix the
 * random input, so that a failing run can be repeated.
 */
#include "driver/robot/Monkey.h"
#include "driver/robot/Robot.h"

#include <malloc.h>

#include <cstdlib>
#include <tuple>

#include "engine/core/Strings.h"
#include "framework/MessageManager.h"
#include "state/GameManager.h"
#include "state/items/ItemTypes.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

class RobotTest : public GameTest {
protected:
    static GameManager& State() { return GameManager::Instance(); }

    // PlayDay answers false when it cannot finish the day. The run then aborts with the robot's
    // whereabouts, so code after Play can rely on all the days having passed.
    void Play(int days) {
        for (; days > 0; --days) {
            if (!driver->GetRobot().PlayDay()) Abort("the robot is stuck at " + driver->GetRobot().Whereabouts());
        }
    }
};

TEST_F(RobotTest, PlaysTheTutorialAndTheFirstWeekAndARestartFindsTheSameGame) {
    Start();
    Play(6);
    EXPECT_EQ(State().dayCount(), 7);
    EXPECT_GT(State().reportData().upgradeCount(), 5);
    EXPECT_GT(State().reportData().questCount(), 0);
    EXPECT_GT(State().reportData().numberOfCustomer(), 15);

    const std::string before = State().GetPlainSaveData();
    // The stores are not emptied here, so this start has to load the saved game. The comparison
    // comes before the next day is played, which would change the save.
    Start();
    EXPECT_EQ(State().GetPlainSaveData(), before);
    Play(1);
    EXPECT_EQ(State().dayCount(), 8);
}

// Uses no fixture, since each call of play needs a platform and driver of its own. The driver is
// declared after the platform whose clock it uses, and so is destroyed before it.
TEST(Determinism, TheSameSeedAndTapsGiveTheSameGame) {
    const auto play = [] {
        FakePlatform platform;
        Driver driver(platform.clock);
        EXPECT_TRUE(driver.GetRobot().PlayDay() && driver.GetRobot().PlayDay());
        return GameManager::Instance().GetPlainSaveData();
    };
    EXPECT_EQ(play(), play());
}

TEST_F(RobotTest, SceneReloadsLeaveNoNodesBehind) {
    StartInRestaurant();
    const auto reload = [this] {
        Send(eMessageReceiver::GameMain, eMessageType::GameMain_OnFinishedLoadData);
        WaitFor("BtnStart");
        return Node::LiveCount();
    };
    // The baseline is taken after a reload, not after the first start, so that like is compared
    // with like. With the last call, 20 reloads follow the day, and even one node left by each
    // would show.
    const int nodes = reload();
    Play(1);
    for (int i = 0; i < 19; ++i) reload();
    EXPECT_EQ(reload(), nodes);
}

/// A leak shows as steady growth. Pools and caches fill in the first weeks, so the mornings after them are compared
/// with the first of them: some chance crowd may still add a pooled guest or two, but no more.
TEST_F(RobotTest, AHundredDaysLeaveNodesAndMemoryFlat) {
#ifndef NDEBUG
    GTEST_SKIP() << "Only a release build plays fast enough, and allocates as players' games do.";
#endif
    constexpr int kDays = 100;
    constexpr int kWarmUpDays = 20;
    constexpr double kNodeTolerance = 0.02;
    constexpr double kHeapToleranceMiB = 0.5;
    // Everything is bought and every recipe known, so that the restaurant has nothing left to grow by.
    StartInRestaurant([](GameManager& game) {
        Staging::BuyEverything();
        Staging::SetGold(50000);
        for (const eFoodCategoryType category :
             {eFoodCategoryType::Food, eFoodCategoryType::Drink, eFoodCategoryType::Dessert}) {
            const ItemRange items = ItemsOf(category);
            for (int item = items.first; item <= items.last; ++item) {
                for (const eFoodGradeType grade :
                     {eFoodGradeType::Normal, eFoodGradeType::Rare, eFoodGradeType::SuperRare}) {
                    game.AddFoodRecipeBook(eFoodItemType{item}, grade);
                }
            }
        }
    });
    int warmNodes = 0;
    double warmHeapMiB = 0;
    for (int day = 1; day <= kDays; ++day) {
        Play(1);
        const struct mallinfo2 memory = mallinfo2();
        const int nodes = Node::LiveCount();
        // Bytes in use on the heap plus those in blocks that malloc mapped separately, which the
        // first figure leaves out, given in MiB.
        const double heapMiB = static_cast<double>(memory.uordblks + memory.hblkhd) / (1 << 20);
        // Until day 20 the baseline is still zero, so the days up to it are not compared. From day
        // 21 on, a baseline of 5000 nodes would allow up to 5100.
        if (day == kWarmUpDays) std::tie(warmNodes, warmHeapMiB) = std::tuple(nodes, heapMiB);
        if (day <= kWarmUpDays) continue;
        SCOPED_TRACE(Format("the morning after day {0}", day));
        ASSERT_LE(nodes, warmNodes * (1 + kNodeTolerance));
        ASSERT_LE(heapMiB, warmHeapMiB + kHeapToleranceMiB);
    }
}

NAMED_ENUM(Stage, Tutorial, Early, Late);

/// SOLVARRA_MONKEY_SEED and SOLVARRA_MONKEY_BURSTS make a different or a longer run of it.
class MonkeyTest : public RobotTest, public testing::WithParamInterface<Stage> {
protected:
    // A variable that is unset and one that does not parse as a number both give the fallback.
    static int Setting(const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value ? ParseInt(value).value_or(fallback) : fallback;
    }

    // Ends the running game before emptying both stores, so that the next start finds no save.
    // TearDown therefore runs here as well as at the end of the test.
    void StartNewGame() {
        TearDown();
        platform.store.DeleteAll();
        platform.cloudStore.DeleteAll();
        if (GetParam() == Stage::Tutorial) return Start();
        StartInRestaurant([this](GameManager&) {
            if (GetParam() == Stage::Late) Staging::BuyEverything();
            Staging::SetGold(GetParam() == Stage::Late ? 50000 : 600);
        });
    }
};

TEST_P(MonkeyTest, LeavesADayThatCanStillBeFinished) {
    constexpr int kInputsInBurst = 500;
    constexpr int kBurstsInGame = 4;
    const int firstSeed = Setting("SOLVARRA_MONKEY_SEED", 0);
    for (int burst = 0; burst < Setting("SOLVARRA_MONKEY_BURSTS", 2); ++burst) {
        // To repeat burst 6 of a run from seed 0, begin at its game's first burst: seed 4 with 3
        // bursts. Seed 6 alone would start a new game instead of continuing the one begun at burst
        // 4. In the tutorial, where each burst has its own game, seed 6 is enough.
        const int seed = firstSeed + burst;
        SCOPED_TRACE(Format("burst with seed {0}", seed));
        if (burst % kBurstsInGame == 0 || GetParam() == Stage::Tutorial) {
            platform.random.Reseed(static_cast<std::uint64_t>(seed));
            StartNewGame();
        }
        Monkey monkey(*driver, static_cast<std::uint64_t>(seed));
        for (int input = 0; input < kInputsInBurst; ++input) {
            // Now and then the robot takes a turn, so that the monkey gets to see all of the day.
            if (input % 10 == 0) driver->GetRobot().MakeMoves(seed % 7);
            monkey.GiveInput();
            ASSERT_GE(State().gold(), 0);
        }
        // The robot has to finish the day from wherever the monkey left it, and the log must hold
        // no lines after that.
        Play(1);
        ASSERT_EQ(driver->Log().TakeLines(), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyTest, testing::Values(Stage::Tutorial, Stage::Early, Stage::Late),
                         [](const auto& game) { return std::string(EnumName(game.param)); });

}  // namespace
}  // namespace solvarra
