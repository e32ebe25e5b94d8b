/*
 * Plays the visits to the black cat in the market: its daily gifts, the upgrades that add to them,
 * and its help for a player who cannot buy anything. The tests build on the market fixture, which
 * stages gold and upgrades before the market is entered. Gifts are rolled in the shared state,
 * shown on the stall, and flown into the basket once accepted. Leaving the market without goods
 * starts the other path, where the cat talks first and then hands over onions.
 */
#include "popups/blackcat/FreeMaterialConfirmPopup.h"
#include "popups/blackcat/LackOfFoodMaterialPopup.h"
#include "screens/market/MarketVisitTest.h"

namespace solvarra {
namespace {

class BlackCatTest : public MarketVisitTest {
protected:
    static int GiftCount(int seq) { return State().blackCatData().GetItemData(seq)->count(); }
    static bool IsNormal(int seq) { return State().blackCatData().GetItemData(seq)->foodGradeType() == Grade::Normal; }

    /// Asks to leave, hears the cat out and takes its onions home.
    void LeaveWithOnions() {
        Tap("BtnGoHome");
        Wait(1);
        Shot("blackcat-calls");
        EXPECT_FALSE(driver->TapPoint("BtnGoHome")) << "the menu is blocked meanwhile";

        WaitFor("LackOfFoodMaterialPopup");
        Wait(0.5F);
        // Keeps the first line as far as it has been typed. Neither a tap nor going back may
        // complete or change it.
        const std::string typing = TextOf("Desc");
        TapOver("BtnMessage");
        driver->Back();
        EXPECT_EQ(TextOf("Desc"), typing) << "a line cannot be skipped";
        // The first line is on show already, so the loop begins at 2 and ends at the first number
        // without a text. The arrow marks the moment a line accepts a tap.
        for (int line = 2; LocalizeManager::Instance().CheckExist(LackOfFoodMaterialPopup::LineKey(line)); ++line) {
            WaitFor("ArrowPlace/Arrow");
            Shot(Format("blackcat-line{0}", line));
            Tap("BtnMessage");
        }

        WaitFor("RewardPopup");
        Wait(1);
        Shot("blackcat-onions");
        ExpectAndLeave("RewardPopup");
        Wait(1);
        // The onions are counted in the bar while still at the market, and again in the pantry
        // after the walk home.
        EXPECT_TRUE(TextOf("BtnFoodMaterial/Tag/Count").starts_with("3/"));
        GoHome();
        EXPECT_EQ(State().GetFoodMaterialListCount(), 3);
    }
};

TEST_F(BlackCatTest, GivesOnceADayAndTheGiftSurvivesQuitting) {
    StartAtMarket(0, [] {
        OpenBlackCat(kAllLevels);
        for (const eUpgradeType room :
             {eUpgradeType::Restaurant_FoodMaterialInventory, eUpgradeType::Restaurant_DrinkInventory,
              eUpgradeType::Restaurant_DessertInventory}) {
            Upgrade(room, kAllLevels);
        }
    });
    // Taken before the gifts are accepted, as the later counts of basket and inventory must both
    // come to this sum. The rooms were upgraded so that everything fits.
    const int units = GiftCount(0) + GiftCount(1) + GiftCount(2);
    Tap("BtnCharacter");
    EXPECT_EQ(OpenPopups(), 0);

    Tap("BtnItems");
    Wait(1.5F);
    Shot("blackcat-gifts");
    EXPECT_EQ(WaitFor("Stage/Gifts/Gift2").LocalPosition(), Vec2(160, 20));
    ExpectAndLeave("FreeMaterialConfirmPopup");
    Wait(0.6F);
    Shot("blackcat-flights");
    Wait(4);
    EXPECT_TRUE(TextOf("BtnDrink/Tag/Count").starts_with(Format("{0}/", GiftCount(1))));
    EXPECT_EQ(State().GetQuestData(eQuestType::GetFreeItem)->currCount(), 1);
    EXPECT_EQ(State().reportData().numberOfBlackCat(), 1);

    // Once the gifts are taken, the cat itself reacts to a tap as well, and neither way may add to
    // the basket.
    for (const char* button : {"BtnItems", "BtnCharacter"}) {
        Tap(button);
        Wait(1);
        Shot("blackcat-all-gone");
        Tap("BtnConfirm");
        WaitUntilGone("FreeMaterialPopup");
    }
    EXPECT_EQ(InBasket(FoodMaterial) + InBasket(Drink) + InBasket(Dessert), units);

    // Quits at the market without going home. The goods were still in the basket, yet after the
    // restart they must be in the inventory.
    Start();
    EnterRestaurant();
    EXPECT_EQ(State().GetInventoryCount(), units);
    EXPECT_TRUE(State().blackCatData().isComplete());
}

TEST_F(BlackCatTest, GiftsTakenWhileTheMarketSlidesInAreCountedWhenTheBarShows) {
    StartInRestaurant([](GameManager& game) {
        game.SetCheckTutorial_RareFood();
        OpenBlackCat();
    });
    const int units = GiftCount(0);
    Tap("BtnSolvarra");
    WaitUntil([&] { return driver->TapPoint("BtnItems").has_value(); }, "the cat to take a tap");
    // Without this condition the test would prove nothing, as it is about gifts taken before the
    // bar is there to count them.
    ASSERT_FALSE(Shows("BtnFoodMaterial")) << "the bar shows already";
    TapOver("BtnItems");
    WaitFor("FreeMaterialConfirmPopup");
    // Escape closes the card once it takes taps; while it shrinks away, it would go on to ask to leave.
    WaitUntil(
        [&] {
            if (PopupManager::Instance().CheckExist<FreeMaterialConfirmPopup>()) driver->Back();
            return !Shows("FreeMaterialConfirmPopup");
        },
        "the card to go");
    ASSERT_FALSE(Shows("BtnFoodMaterial")) << "the bar shows already";
    EXPECT_FALSE(Shows("SelectPopup")) << "no question to leave";
    Wait(1);
    EXPECT_EQ(TextOf("BtnFoodMaterial/Tag/Count"), Format("{0}/{1}", units, State().foodMaterialInventoryCapacity()));
}

TEST_F(BlackCatTest, KeepsTheGiftWhenThereIsNoRoomAndOffersItsNextSlot) {
    StartAtMarket(0, [] {
        OpenBlackCat();
        FillPantry();
    });
    Tap("BtnItems");
    ExpectAlert("Alert_LackOfInventory");
    ExpectAndLeave("UpgradePopup");
    EXPECT_FALSE(State().blackCatData().isComplete());

    // With one gift on the stall, the plus stands on the second tray. With two gifts it moves on
    // to (90, -80).
    EXPECT_EQ(WaitFor("BtnAddGift").LocalPosition(), Vec2(-90, -80));
    Tap("BtnAddGift");
    ExpectAndLeave("UpgradePopup");
}

TEST_F(BlackCatTest, ThePlusStandsOnTheNextEmptyTrayAndTakenGiftsTurnGrey) {
    for (const int gifts : {2, 3}) {
        SCOPED_TRACE(gifts);
        StartAtMarket(0, [gifts] {
            // All levels make rare gifts possible.
            OpenBlackCat(gifts == 3 ? kAllLevels : 1);
            while (State().blackCatItemCount() < gifts) Upgrade(eUpgradeType::Market_BlackCat);
            for (const eUpgradeType room :
                 {eUpgradeType::Restaurant_FoodMaterialInventory, eUpgradeType::Restaurant_DrinkInventory,
                  eUpgradeType::Restaurant_DessertInventory}) {
                Upgrade(room, kAllLevels);
            }
            // The upgrades raise the number of gifts, so they are rolled again afterwards and
            // marked as not yet given.
            State().blackCatData().RefreshFreeFoodData();
            State().blackCatData().SetComplete(false);
            // Rolls until the first gift is rare, at most 1,000 times so that bad luck cannot hang
            // the test. With two gifts the condition is false from the start and nothing is
            // rolled.
            for (int roll = 0; gifts == 3 && roll < 1000 && IsNormal(0); ++roll) {
                State().blackCatData().RefreshFreeFoodData();
            }
        });
        if (gifts == 2) {
            EXPECT_EQ(WaitFor("BtnAddGift").LocalPosition(), Vec2(90, -80));
        } else {
            EXPECT_FALSE(Shows("BtnAddGift"));
        }
        const auto glows = [this](int seq) {
            return WaitFor(Format("Gift{0}", seq)).Find("Glow")->IsActiveInHierarchy();
        };
        EXPECT_EQ(glows(0), !IsNormal(0));
        if (gifts == 3) {
            EXPECT_FALSE(IsNormal(0)) << "a rare gift";
        }
        EXPECT_EQ(TextOf("Gift0/Count"), Format("x{0}", GiftCount(0)));

        Tap("BtnItems");
        ExpectAndLeave("FreeMaterialConfirmPopup");
        EXPECT_FALSE(Shows("BtnAddGift"));
        // A taken gift keeps its picture but loses glow, count and rim, even if it was rare.
        for (int seq = 0; seq < gifts; ++seq) {
            const std::string gift = Format("Gift{0}", seq);
            EXPECT_TRUE(Shows(gift + "/Picture"));
            EXPECT_FALSE(glows(seq) || Shows(gift + "/Count") || Shows(gift + "/Rim"));
        }
        Shot(Format("blackcat-taken-{0}", gifts));
    }
}

TEST_F(BlackCatTest, AGiftThatIsMissingIsSkipped) {
    StartAtMarket(0, [] { OpenBlackCat(); });
    while (State().blackCatItemCount() < 2) Upgrade(eUpgradeType::Market_BlackCat);

    // The slot was bought after the gifts had been rolled, so the state promises two and holds
    // one. The single gift is centred at x = 0, and the gap leaves a line in the log.
    Tap("BtnItems");
    Wait(1.5F);
    Shot("blackcat-one-gift");
    EXPECT_EQ(WaitFor("Stage/Gifts/Gift0").LocalPosition(), Vec2(0, 20));
    EXPECT_FALSE(Shows("Stage/Gifts/Gift1"));
    EXPECT_EQ(InBasket(FoodMaterial), GiftCount(0));
    EXPECT_FALSE(driver->Log().TakeLines().empty());
}

TEST_F(BlackCatTest, RescuesAPennilessPlayerEvenBeforeItIsBought) {
    StartAtMarket(0);
    LeaveWithOnions();
}

TEST_F(BlackCatTest, RescuesAPlayerWhoCanAffordOnlyWhatIsSoldOut) {
    StartAtMarket(100, [] {
        OpenBlackCat();
        // The onion costs 10 and the player has 100, but none is left. Gold alone must not keep
        // the cat from helping.
        Stock(0, 0, Item::Onion, 0, 10);
    });
    LeaveWithOnions();
}

}  // namespace
}  // namespace solvarra
