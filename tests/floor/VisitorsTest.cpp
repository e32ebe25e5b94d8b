#include "engine/scene/Time.h"
#include "floor/GuestScenario.h"
#include "floor/visitors/Animal.h"
#include "floor/visitors/BlueCat.h"
#include "framework/PopupManager.h"
#include "popups/animals/ChickenPopup.h"

namespace solvarra {
namespace {

class VisitorsTest : public GuestScenario {
protected:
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
        cat.PlayAppearAnimation({&cat, [&cat] { cat.SetActive(false); }});
        return cat;
    }
};

TEST_F(VisitorsTest, ThePinkCatStartsAFeverDancesAndGoesHome) {
    StartFever();
    EXPECT_TRUE(State().myCharacterFeverTime());
    EXPECT_FALSE(Shows("Customers/Customer00"));
    EXPECT_EQ(Guests().GetEnterCustomerCount(), 0);
    CallGuest();
    const float length = State().pinkCatCheeringTime();
    Wait(length / 2);
    Shot("fever");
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
    Staging::SetSpecialDay(eSpecialDayType::None);
    Floor().ResetRestart();
    EXPECT_FALSE(Shows("PinkCat"));
    EXPECT_EQ(State().pinkCatCustomerIndex(), -1);

    Guests().PurchaseFanCustomer();
    Wait(State().pinkCatCheeringTime() + 3);
    EXPECT_EQ(Guests().GetCustomerType(0), eCustomerType::Waiting_OpenRestaurant);
}

TEST_F(VisitorsTest, TheBlueCatsGiftStopsTheClockUntilItsMessageCloses) {
    StartWith(5, [](GameManager& game) { game.reportData().SetONLYSalesAndTip(750); });
    Open();
    for (const std::string_view way : {"button", "back key", "back key at once"}) {
        SCOPED_TRACE(way);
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
    Wait(29);
    EXPECT_EQ(TextOf("BlueCat/AlertBox/Gold"), "10");
    WaitUntilGone("BlueCat", 7);

    platform.reachability = Reachability::NotReachable;
    SendBlueCat();
    Wait(6);
    Tap("BlueCat/AlertBox");
    Tap("BtnConfirm");
    WaitUntilGone("BlueCat", 6);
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

    Open();
    EXPECT_FALSE(Shows("Cow/BtnGold"));
    Tap("Cow/BtnAnimal");
    EXPECT_EQ(State().gold(), gold + 10);
}

TEST_F(VisitorsTest, TheCowKeepsToItsPastureAndOutOfTheBandsWay) {
    auto& cow = Instantiate<Animal>(StartStage(), "Cow");
    cow.Init(eShopItemType::Cow);
    cow.PlayAnimalAnimation();
    for (const Rect allowed : {Rect{{-50, -405}, {65, 0}}, Rect{{-50, -405}, {65, -300}}}) {
        for (int second = 0; second < 200; ++second) {
            Wait(1);
            ASSERT_TRUE(allowed.Contains(cow.GetNode().LocalPosition()));
        }
        cow.SetMyCharacterFeverTime(true);
        Wait(30);
    }
}

TEST_F(VisitorsTest, TheChickensCardClosesOnATap) {
    StartStage();
    PopupManager::Instance().Show<ChickenPopup>();
    Wait(1);
    Shot("chicken-card");
    TapOver("Desc");
    WaitUntilGone("ChickenPopup", 1);
}

}  // namespace

}  // namespace solvarra
