/*
 * Buys upgrades through the popup as a player would and checks gold, badges, row order, refusals
 * and the effect on the floor and the market. Most tests stage a game with some levels and gold,
 * then open a tab, scroll to a row, tap its button and wait until the list is free again. That
 * wait matters between purchases, since the list takes no taps while one is playing out.
 */
#include "progression/upgrade/UpgradePopup.h"

#include "engine/widgets/Button.h"
#include "floor/RestaurantTest.h"
#include "framework/PopupManager.h"
#include "progression/upgrade/UpgradePurchase.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

using enum eUpgradeType;

class UpgradePopupTest : public RestaurantTest {
protected:
    // The next sequence is an index into the type's rows, so it equals their count once all are
    // bought: with 3 rows, 3 means finished.
    static bool IsFinished(eUpgradeType type) {
        return State().GetUpgradeNextSeq(type) >= std::ssize(State().UpgradeRows(type));
    }

    void OpenTab(eUpgradeType type) {
        if (!Shows("UpgradePopup")) Tap("BtnUpgrade");
        Tap(Format("Tab{0}", UpgradeGroupOf(type)));
    }

    void TapPurchase(eUpgradeType type) {
        OpenTab(type);
        const std::string button = Format("{0}/BtnPurchase", type);
        // The button must stand between -530 and 350 on the screen before it is tapped. Each drag
        // covers 400 units: a button at 500 is brought down to about 100, one at -700 up to about
        // -300. The position is read anew on each pass, because the drag has moved it.
        for (float y; std::abs((y = WaitFor(button).ScreenPosition().y) + 90) > 440;) {
            driver->Drag({-100, -90}, {-100, y > 0 ? -490 : 310});
        }
        Tap(button);
    }

    /// Until the list takes taps again, or has made way for the screen's show.
    void SitThroughPurchase() {
        WaitUntil(
            [&] {
                // Back is pressed only while a reward card shows, since otherwise it would close
                // the upgrade popup itself. A closed popup shows no TouchBlock either, so both
                // outcomes end the wait.
                if (Shows("RewardPopup")) driver->Back();
                Wait(0.2F);
                return !Shows("UpgradePopup/TouchBlock");
            },
            "the purchase to end");
    }

    void ShootTabs(std::string_view when) {
        for (const eUpgradeType tab : {MyCharacter, Restaurant, Market}) {
            OpenTab(tab);
            Wait(0.3F);
            Shot(Format("upgrades-{0}-{1}", when, tab));
        }
    }
};

TEST_F(UpgradePopupTest, EveryRowIsBoughtByTapsAndADayFollows) {
    int cost = 0;
    StartInRestaurant([&](GameManager& game) {
        for (const eUpgradeType type : EnumValues<eUpgradeType>()) {
            // Only rows still to be bought are summed, so the gold covers the purchases exactly
            // and must end at 0.
            for (const UpgradeData& row : game.UpgradeRows(type).subspan(game.GetUpgradeNextSeq(type))) {
                cost += row.itemPrice();
            }
        }
        Staging::SetGold(cost);
        Stock(game, 3, 1);
        game.SetCheckTutorial_DrinkFurniture();
        game.SetCheckTutorial_DessertFurniture();
    });
    ShootTabs("first");

    // The seats come first, since decorations and fans need their room.
    std::vector<eUpgradeType> types = EnumValues<eUpgradeType>();
    // The seat type now stands in the list twice. By its second turn its rows are finished, so the
    // inner loop is simply skipped.
    types.insert(types.begin(), Restaurant_Seat);
    for (const eUpgradeType type : types) {
        while (!IsFinished(type)) {
            const int next = State().GetUpgradeNextSeq(type);
            TapPurchase(type);
            // Ends the test when a tap bought nothing. The next sequence would then stay the same
            // and the loop would never finish.
            ASSERT_EQ(State().GetUpgradeSeq(type), next) << EnumName(type);
            SitThroughPurchase();
        }
    }
    EXPECT_EQ(State().gold(), 0);
    EXPECT_EQ(State().GetShopKepperCount(), 4);
    EXPECT_EQ(State().blackCatData().GetItemDataListCount(), 3);
    ShootTabs("last");
    driver->Back();

    const int day = State().dayCount();
    Open();
    WorkUntil([&] { return State().dayCount() > day; }, "the report");
    // Gold stood at 0 after the last purchase, so whatever is there now was earned during the day.
    EXPECT_GT(State().gold(), 0);
}

TEST_F(UpgradePopupTest, TheLastPurchasePutsOutEveryBadge) {
    StartInRestaurant([](GameManager& game) {
        for (const eUpgradeType type : EnumValues<eUpgradeType>()) {
            const int rows = static_cast<int>(game.UpgradeRows(type).size());
            Staging::Buy(type, type == Market_Special ? rows - 1 : rows);
        }
        Staging::SetGold(1000000);
    });
    const auto litTabs = [this] {
        std::vector<eUpgradeType> lit;
        for (const eUpgradeType tab : {MyCharacter, Restaurant, Market}) {
            if (Shows(Format("Tab{0}/Badge", tab))) lit.push_back(tab);
        }
        return lit;
    };
    EXPECT_TRUE(Shows("BtnUpgrade/Badge"));
    OpenTab(Market);
    Wait(0.5F);
    Shot("upgrades-one-left");
    EXPECT_EQ(litTabs(), std::vector{Market});

    TapPurchase(Market_Special);
    SitThroughPurchase();
    ASSERT_TRUE(IsFinished(Market_Special));
    Wait(0.5F);
    Shot("upgrades-none-left");
    EXPECT_EQ(litTabs(), std::vector<eUpgradeType>{});
    driver->Back();
    WaitUntilGone("UpgradePopup");
    Shot("menu-none-left");
    EXPECT_FALSE(Shows("BtnUpgrade/Badge"));
    // Gold is left, so the badges went out for want of rows to buy, not for want of money.
    EXPECT_GT(State().gold(), 0);
}

TEST_F(UpgradePopupTest, APurchaseIsMadeOnceAndReachesTheFloorWhateverIsPressed) {
    StartInRestaurant([](GameManager& game) {
        while (game.UpgradeRows(Restaurant_Seat)[game.GetUpgradeNextSeq(Restaurant_Seat)].rewardType() !=
               eUpgradeRewardType::Chair) {
            Staging::Buy(Restaurant_Seat);
        }
        Staging::SetGold(100000);
    });
    // Read before the purchase, since afterwards the next price belongs to the following row.
    const int price = State().GetUpgradeNextPrice(Restaurant_Seat);
    Tap("BtnAddChair");
    Wait(1.5F);
    Tap("Restaurant_Seat/BtnPurchase");
    Wait(0.6F);
    Shot("upgrades-stamp");
    for (int i = 0; i < 8; ++i) {
        TapOver("Restaurant_Seat/BtnPurchase");
        driver->Back();
    }
    WaitUntilGone("UpgradePopup");
    Wait(2);
    EXPECT_EQ(State().gold(), 100000 - price);
    EXPECT_TRUE(Floor().Seats().CheckEmptySeat(1));

    Start();
    EXPECT_EQ(State().chairCount(), 2);
}

TEST_F(UpgradePopupTest, AwayFromTheFloorAnEarlyChairComesWithACardAndStandsAtOnce) {
    StartInRestaurant([](GameManager&) { Staging::SetGold(100000); });
    ASSERT_EQ(State().UpgradeRows(Restaurant_Seat)[State().GetUpgradeNextSeq(Restaurant_Seat)].rewardType(),
              eUpgradeRewardType::Chair);
    ASSERT_FALSE(Floor().Seats().CheckEmptySeat(1));
    // As the kitchen opens it.
    State().SetCurrentUIType(eUIType::Cook);
    PopupManager::Instance().Show<UpgradePopup>()->Init(Restaurant, Restaurant_FoodInventory);
    TapPurchase(Restaurant_Seat);
    WaitFor("RewardPopup", 3);
    EXPECT_TRUE(Shows("UpgradePopup"));
    EXPECT_TRUE(Floor().Seats().CheckEmptySeat(1)) << "the chair stands before the card closes";
    driver->Back();
    WaitUntil([this] { return !Shows("UpgradePopup/TouchBlock"); }, "the list to take taps again");
    EXPECT_TRUE(Shows("UpgradePopup"));
}

TEST_F(UpgradePopupTest, TheCheapestStandFirstAndAPurchaseIsCountedAndKept) {
    StartInRestaurant([](GameManager&) {
        Staging::Buy(MyCharacter_Serve, kAllLevels);
        Staging::Buy(MyCharacter_MoveSpeed, 2);
        Staging::SetGold(100000);
    });
    OpenTab(MyCharacter);
    Wait(1);
    std::vector<std::pair<float, eUpgradeType>> byHeight;
    for (int type = ToInt(MyCharacter_MoveSpeed); type <= ToInt(MyCharacter_Serve); ++type) {
        const auto item = static_cast<eUpgradeType>(type);
        // The height is negated so that an ascending sort puts the top row first: rows at -100 and
        // -300 sort as 100 and 300.
        byHeight.emplace_back(-WaitFor(EnumName(item)).LocalPosition().y, item);
    }
    std::ranges::sort(byHeight);
    for (std::size_t row = 1; row < byHeight.size(); ++row) {
        const eUpgradeType above = byHeight[row - 1].second;
        const eUpgradeType below = byHeight[row].second;
        SCOPED_TRACE(Format("{0} above {1}", above, below));
        ASSERT_FALSE(IsFinished(above));
        // A finished row has no next price to compare. It can pass here only as the last one,
        // because anywhere higher it becomes the row above in the next round and fails the
        // assertion. Equal prices fall back to the order of the types.
        if (IsFinished(below)) continue;
        const int abovePrice = State().GetUpgradeNextPrice(above);
        const int belowPrice = State().GetUpgradeNextPrice(below);
        EXPECT_TRUE(abovePrice < belowPrice || (abovePrice == belowPrice && above < below));
    }
    EXPECT_EQ(byHeight.back().second, MyCharacter_Serve) << "the finished row last";

    // The report is held by reference and shows the purchase once it is made, while the day, price
    // and step count are copied beforehand to compare against.
    const ReportData& report = State().reportData();
    const int day = State().dayCount();
    const int price = State().GetUpgradeNextPrice(MyCharacter_MoveSpeed);
    const int steps = State().GetQuestData(eQuestType::Upgrade)->currCount();
    TapPurchase(MyCharacter_MoveSpeed);
    EXPECT_EQ(State().gold(), 100000 - price);
    EXPECT_EQ(report.Get(ReportData::Figure::UseGold, day), price);
    EXPECT_EQ(report.Get(ReportData::Figure::UseGoldAtUpgrade, day), price);
    EXPECT_EQ(report.upgradeCount(), 1);
    EXPECT_EQ(State().GetQuestData(eQuestType::Upgrade)->currCount(), steps + 1);
    SitThroughPurchase();
    // Two staged levels and one purchase take up rows 0 to 2, so the sequence is 2 and the list
    // now offers row 3.
    EXPECT_EQ(TextOf("MyCharacter_MoveSpeed/Name"), State().UpgradeRows(MyCharacter_MoveSpeed)[3].GetNameLevel());

    Start();
    EXPECT_EQ(State().GetUpgradeSeq(MyCharacter_MoveSpeed), 2);
    EXPECT_EQ(State().reportData().upgradeCount(), 1);
}

TEST_F(UpgradePopupTest, RefusalsCostNothingAndSayWhatIsMissing) {
    StartInRestaurant([](GameManager& game) {
        Staging::Buy(Restaurant_Decoration, 5);
        while (UpgradePurchase::Obstacle(Restaurant_Promote).empty()) Staging::Buy(Restaurant_Promote);
        Staging::Buy(MyCharacter_Serve, kAllLevels);
        // The larger of the two prices pays for either purchase, so neither refusal can come from
        // a lack of gold.
        Staging::SetGold(
            std::max(game.GetUpgradeNextPrice(Restaurant_Decoration), game.GetUpgradeNextPrice(Restaurant_Promote)));
    });
    const int gold = State().gold();
    for (const auto& [type, alert] :
         {std::pair{Restaurant_Decoration, "Expand"}, {Restaurant_Promote, "waiting line"}}) {
        TapPurchase(type);
        EXPECT_NE(TextOf("Message/Desc").find(alert), std::string::npos);
        Tap("BtnConfirm");
        Wait(2);
        EXPECT_TRUE(driver->TapPoint("Restaurant_Seat/BtnPurchase"));
    }

    OpenTab(MyCharacter);
    // The click goes straight to the widget of a finished row, without the scrolling and tapping
    // of TapPurchase, and must still cost nothing.
    WaitFor("MyCharacter_Serve/BtnPurchase").Get<Button>()->Click();
    EXPECT_EQ(State().gold(), gold);

    Staging::SetGold(0);
    TapPurchase(MyCharacter_MoveSpeed);
    EXPECT_TRUE(Shows("ShopPopup"));
    EXPECT_EQ(State().GetUpgradeSeq(MyCharacter_MoveSpeed), -1);
}

TEST_F(UpgradePopupTest, WhatIsBoughtAtTheMarketOpensThere) {
    StartInRestaurant([](GameManager& game) {
        Staging::FinishTutorial();
        Staging::SetGold(1000000);
        game.restaurantData().SetCheckAlreadyInvite_Solvarra(false);
    });
    Tap("BtnSolvarra");
    WaitFor("UISolvarra");
    Wait(4);
    for (const eUpgradeType type : {Market_Dessert, Market_BlackCat, Market_Special}) {
        while (!IsFinished(type)) {
            // A purchase can close the popup to make way for the screen's show. Opening it
            // directly means OpenTab finds it there and does not reach for BtnUpgrade.
            if (!Shows("UpgradePopup")) {
                Wait(3);
                PopupManager::Instance().Show<UpgradePopup>()->Init(Market, None);
            }
            TapPurchase(type);
            SitThroughPurchase();
        }
    }
    if (Shows("UpgradePopup")) driver->Back();
    Wait(3);
    Shot("upgrades-market");
    EXPECT_EQ(State().GetShopkeeperData(2)->GetCurrentItemListCount(), 3);
    EXPECT_EQ(State().GetShopkeeperData(3)->GetCurrentItemListCount(), 5);
}

}  // namespace
}  // namespace solvarra
