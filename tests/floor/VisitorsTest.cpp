/*
 * Follows the animals that visit the restaurant: the pink cat's band, the blue cat with its gift,
 * the cow and the chicken. Visits are staged directly, and the tests then step through their
 * timings with waits and clock jumps. VisitorsTest checks single visits and what they do to gold
 * and time. CowTest runs in both sizes of the restaurant and inspects the cow's position on each
 * poll, so that a brief stray step is caught and pictured at once.
 */
#include "engine/scene/Time.h"
#include "floor/GuestScenario.h"
#include "floor/visitors/BlueCat.h"
#include "floor/visitors/PinkCatImg.h"
#include "framework/PopupManager.h"
#include "popups/animals/ChickenPopup.h"

namespace solvarra {
namespace {

class VisitorsTest : public GuestScenario {
protected:
    // Returns with the band already on the floor, so the fever is running when the test goes on.
    void StartFever() {
        StartWith(5, [](GameManager&) { Staging::SetSpecialDay(eSpecialDayType::CheearingUp); });
        Wait(1);
        Shot("pink-waits");
        Open();
        WaitFor("PinkCat");
    }

    /// Brings the blue cat without waiting for its day and its luck.
    BlueCat& SendBlueCat() {
        auto& cat = Instantiate<BlueCat>(Guests().customerGroup(), "BlueCat");
        // The callback hides the cat when its visit is over, and that is what WaitUntilGone sees.
        // Another call makes another cat.
        cat.PlayAppearAnimation({&cat, [&cat] { cat.SetActive(false); }});
        return cat;
    }
};

TEST_F(VisitorsTest, ThePinkCatStartsAFeverDancesAndGoesHome) {
    StartFever();
    EXPECT_TRUE(State().myCharacterFeverTime());
    // Index 0 belongs to the pink cat, which appears as the band for now. As Customer00 it is seen
    // only when it walks home after the fever.
    EXPECT_FALSE(Shows("Customers/Customer00"));
    EXPECT_EQ(Guests().GetEnterCustomerCount(), 0);
    CallGuest();
    const float length = State().pinkCatCheeringTime();
    Wait(length / 2);
    Shot("fever");
    // Together the waits come to two seconds short of the full length: a fever of 20 seconds is
    // checked at 10 and at 18.
    Wait(length / 2 - 2);
    EXPECT_TRUE(State().myCharacterFeverTime());

    WaitUntilGone("PinkCat", 3);
    EXPECT_FALSE(State().myCharacterFeverTime());
    EXPECT_EQ(State().pinkCatCustomerIndex(), -1);
    EXPECT_NEAR(Guests().GetCustomerPosition(0).x, 165, 1);
    Wait(1);
    Shot("pink-leaves");
    WaitUntilGone("Customers/Customer00");
}

TEST_F(VisitorsTest, ABandThatOutlastsTheDaySendsNobodyAwayOnTheNext) {
    StartFever();
    Floor().FinishDayTime();
    // Cleared before the restart, so a pink cat seen afterwards could only be the old band.
    Staging::SetSpecialDay(eSpecialDayType::None);
    Floor().ResetRestart();
    EXPECT_FALSE(Shows("PinkCat"));
    EXPECT_EQ(State().pinkCatCustomerIndex(), -1);

    // The new fan takes index 0, which the cat had. A leftover ending of the band would send this
    // guest away.
    Guests().PurchaseFanCustomer();
    Wait(State().pinkCatCheeringTime() + 3);
    EXPECT_EQ(Guests().GetCustomerType(0), eCustomerType::Waiting_OpenRestaurant);
}

TEST_F(VisitorsTest, TheBlueCatsGiftStopsTheClockUntilItsMessageCloses) {
    // The gift follows the day's earnings, so 750 here makes each visit worth 750.
    StartWith(5, [](GameManager& game) { game.reportData().SetONLYSalesAndTip(750); });
    Open();
    for (const std::string_view way : {"button", "back key", "back key at once"}) {
        SCOPED_TRACE(way);
        // Read anew on each pass, since the gifts add up to 2250 over the three.
        const int gold = State().gold();
        SendBlueCat();
        Wait(3);
        TapOver("BlueCat/BtnBody");
        WaitFor("BlueCat/AlertBox");
        EXPECT_EQ(State().gold(), gold) << "it takes no tap while it walks";
        Wait(0.5F);
        Shot("blue-offer");
        Tap("BlueCat/AlertBox");
        WaitFor("CommonPopup");
        // The last way skips this second, so the message is closed before it has stopped the
        // clock. The scale of 1 below shows that no stop comes late.
        if (way != "back key at once") {
            Wait(1);
            EXPECT_EQ(Time::TimeScale(), 0);
            Shot("blue-message");
        }
        if (way == "button") {
            Tap("BtnConfirm");
        } else {
            driver->Back();
        }
        WaitUntilGone("CommonPopup", 1);
        WaitUntilGone("BlueCat", 6);
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_EQ(State().gold(), gold + 750);
    }
}

TEST_F(VisitorsTest, TheBlueCatGivesNothingOfflineAndLeavesWhenIgnored) {
    StartWith(5);
    Open();
    const int gold = State().gold();
    SendBlueCat();
    // The offer still stands after 29 seconds and must be gone within 7 more.
    Wait(29);
    // Nothing has been sold, so the offer is 10 instead of following the earnings.
    EXPECT_EQ(TextOf("BlueCat/AlertBox/Gold"), "10");
    WaitUntilGone("BlueCat", 7);

    platform.reachability = Reachability::NotReachable;
    SendBlueCat();
    Wait(6);
    Tap("BlueCat/AlertBox");
    Tap("BtnConfirm");
    WaitUntilGone("BlueCat", 6);
    // Compared with the gold from before both cats, so this covers the ignored visit as well as
    // the offline one.
    EXPECT_EQ(State().gold(), gold);
}

TEST_F(VisitorsTest, TheCowPaysEveryTenMinutesButNotDuringBusiness) {
    StartWith(1);
    const int gold = State().gold();
    Wait(1.5F);
    Shot("cow-coin");
    Tap("Cow/BtnGold");
    EXPECT_EQ(State().gold(), gold + 10);
    WaitUntilGone("RewardEffectPopup");

    // Leaves 63 seconds on the timer. After 4.5 more it reads in the fifties, and after another 57
    // about 1.5 seconds remain, so the card is still open and closes soon after.
    driver->AdvanceClock(State().GetFirstCowRemainTime().totalSeconds - 63);
    Tap("Cow/BtnAnimal");
    WaitFor("CowPopup");
    Wait(4.5F);
    EXPECT_EQ(TextOf("RemainTime").substr(0, 4), "00:5");
    Shot("cow-card");
    Wait(57);
    EXPECT_TRUE(Shows("CowPopup"));
    WaitUntilGone("CowPopup", 5);
    EXPECT_FALSE(State().checkFirstCowGoldTime());
    EXPECT_TRUE(Shows("Cow/BtnGold"));

    // Opening hides the coin that has just come due, and a tap on the cow itself must not pay it
    // either.
    Open();
    EXPECT_FALSE(Shows("Cow/BtnGold"));
    Tap("Cow/BtnAnimal");
    EXPECT_EQ(State().gold(), gold + 10);
}

/// The cow's yard is the grass between the foot of the front wall and the street, in either size of the restaurant.
class CowTest : public GuestScenario, public testing::WithParamInterface<bool> {
protected:
    /// Where hooves may stand: off the kerb, and low enough that the head stays clear of the planters on the wall.
    static constexpr float kGrassBottom = -395;
    static constexpr float kGrassTop = -135;
    /// How far below the centres of their pictures the cow and a cat stand.
    static constexpr float kCowFeet = 50;
    static constexpr float kCatFeet = 53;
    static constexpr float kCowHeight = 90;
    /// From the centre of its picture to the tip of an ear or of its tail.
    static constexpr float kCowReach = 66;
    /// Between the paths to the doors of the small restaurant; between the pond and the hay of the large one.
    static constexpr std::pair<float, float> kGrassSides[] = {{-116, 116}, {-133, 130}};

    // Hides the base version to add the size: the expanded run buys seats up to the expansion
    // before the test's own preparation.
    void StartWith(const Prepare& prepare = {}) {
        GuestScenario::StartWith(5, [&](GameManager& game) {
            if (GetParam()) Staging::BuyUntil(eUpgradeType::Restaurant_Seat, eUpgradeRewardType::Expension);
            if (prepare) prepare(game);
        });
    }

    // The size is part of the name, so the two runs do not overwrite each other's pictures.
    std::string Shown(std::string_view what) const {
        return Format("cow-{0}-{1}", what, GetParam() ? "expanded" : "normal");
    }

    // Screen y grows upwards, so the feet lie below the centre: a cow centred at -100 stands at
    // -150.
    static float FeetOf(const Node& picture, float feet) { return picture.ScreenRect().Centre().y - feet; }

    void Watch(float seconds) {
        driver->WaitUntil(
            [&] {
                LooksAtCow();
                // Never satisfied on purpose, so the wait runs its full time and looks at the cow
                // on each poll.
                return false;
            },
            seconds);
    }

    void WatchUntil(const std::function<bool()>& isDone, std::string_view what, float seconds = kPatience) {
        WaitUntil(
            [&] {
                // Looks before testing the condition, so the final frame is inspected too.
                LooksAtCow();
                return isDone();
            },
            what, seconds);
    }

    /// Fails, with a picture, on the first frame on which the cow is off the grass or in the band's way.
    void LooksAtCow() {
        const Node& body = *driver->Find("Cow/Body");
        const float cow = FeetOf(body, kCowFeet);
        if (cow < kGrassBottom || cow > kGrassTop) Stray("off-grass", Format("stands at y {0}, off the grass", cow));
        const float x = body.ScreenRect().Centre().x;
        const auto [left, right] = kGrassSides[GetParam() ? 1 : 0];
        // With a reach of 66, the centre may lie between -50 and 50 in the small restaurant, and
        // between -67 and 64 in the large one.
        if (x - kCowReach < left || x + kCowReach > right)
            Stray("off-grass", Format("stands at x {0}, off the grass", x));
        for (Node* node : driver->VisibleNodes()) {
            // Without a band no node passes this, so the check below applies only while cats are
            // on the floor.
            if (!node->Get<PinkCatImg>()) continue;
            const float cat = FeetOf(*node->Find("Body"), kCatFeet);
            // The cow's head must not rise above the cats' feet: with a cat standing at -60, a cow
            // at -150 just fits and one at -149 does not.
            if (cow + kCowHeight > cat)
                Stray("in-band", Format("stands at y {0}, under the band's feet at {1}", cow, cat));
        }
    }

    [[noreturn]] void Stray(std::string_view shot, const std::string& where) {
        // The picture has to come first, because Abort does not return.
        Shot(Shown(shot));
        Abort("the cow " + where);
    }
};

TEST_P(CowTest, GrazesOnTheGrassAllDay) {
    StartWith();
    Watch(150);
    Shot(Shown("morning"));
    Open();
    CallGuest();
    CallGuest();
    WatchUntil(
        [&] {
            // WorkUntil would serve without looking at the cow, so the serving is done inside the
            // watched condition.
            if (State().GetMyCharacterNextStatusTypeCount() == 0) driver->GetRobot().Serve();
            // The count of guests inside is also 0 before anyone has entered, so sales are
            // required as well.
            return Sales() > 0 && Guests().GetEnterCustomerCount() == 0;
        },
        "the guests' payments", 90);
    Shot(Shown("business"));
    EndHours();
    WatchUntil([] { return State().gameStatusType() == eGameStatusType::Report; }, "the report");
}

TEST_P(CowTest, KeepsOutOfTheBandsWay) {
    StartWith([](GameManager&) { Staging::SetSpecialDay(eSpecialDayType::CheearingUp); });
    // Long enough for a walk down.
    Watch(20);
    Open();
    WaitFor("PinkCat");
    // Half the fever is watched for the picture, and the rest until the band has gone.
    Watch(State().pinkCatCheeringTime() / 2);
    Shot(Shown("fever"));
    WatchUntil([&] { return !Shows("PinkCat"); }, "the band's end");
}

// Runs each CowTest twice, with false as Normal and true as Expanded.
INSTANTIATE_TEST_SUITE_P(Restaurants, CowTest, testing::Bool(),
                         [](const auto& size) { return size.param ? "Expanded" : "Normal"; });

TEST_F(VisitorsTest, TheChickensCardClosesOnATap) {
    StartStage();
    PopupManager::Instance().Show<ChickenPopup>();
    Wait(1);
    Shot("chicken-card");
    // The tap lands on the description, not on a button: a touch on the card's text is enough to
    // close it.
    TapOver("Desc");
    WaitUntilGone("ChickenPopup", 1);
}

}  // namespace

}  // namespace solvarra
