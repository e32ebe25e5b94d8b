/*
 * Walks through visits to the market, from the first guided one to a full market with a crowd.
 * StartAtMarket sets the gold and runs the staging before the screen is entered, then the tests
 * tap slots and compare the screen with the shared state. A purchase changes gold and basket at
 * once, while the bar follows when the goods land, so many checks depend on how long the test has
 * waited. Going home moves the basket into the pantry. Upgrades made during a visit are announced
 * to the screen by message.
 */
#include "screens/market/MarketVisitTest.h"

#include "framework/MessageManager.h"
#include "framework/kit/Kit.h"
#include "screens/market/StallBubble.h"
#include "screens/market/UISolvarra.h"
#include "screens/market/UISolvarraCustomerController.h"

namespace solvarra {
namespace {

constexpr std::string_view kFirstSlot = "Shopkeeper01/Slot0";
constexpr std::string_view kPantryCount = "BtnFoodMaterial/Tag/Count";

std::string PantryCount(int count) {
    return Format("{0}/{1}", count, GameManager::Instance().foodMaterialInventoryCapacity());
}

TEST_F(MarketVisitTest, APurchaseIsPaidAtOnceCountedWhenItLandsAndCarriedHome) {
    StartAtMarket(20, [] { Stock(0, 0, Item::Onion, 2, 10); });
    Shot("market-first-days");

    Tap(kFirstSlot);
    // Compares the height alone, right after the tap, before the number has had time to rise far.
    EXPECT_NEAR(WaitFor("UseGold/Gold").ScreenPosition().y, GameManager::GetShopkeeperItemPosition(0, 0).y, 1)
        << "the gold spent rises from the slot";
    EXPECT_EQ(State().gold(), 10);
    EXPECT_EQ(InBasket(FoodMaterial), 1);
    EXPECT_EQ(TextOf("Shopkeeper01/Slot0/Goods/Count"), "x1");
    Wait(0.4F);
    // After 0.4 seconds the onion is still in the air and the bar shows 0, though the state
    // already has it. One second later it has landed.
    EXPECT_EQ(TextOf(kPantryCount), PantryCount(0));
    Shot("market-purchase");
    Wait(1);
    EXPECT_EQ(TextOf(kPantryCount), PantryCount(1));

    // The last unit, with the last gold, through the spent number that is still there unseen.
    Tap(kFirstSlot);
    Wait(1);
    EXPECT_EQ(State().gold(), 0);
    EXPECT_EQ(State().GetShopkeeperData(0)->GetCurrentItemCount(0), 0);
    EXPECT_EQ(State().GetQuestData(eQuestType::PurchaseFoodItem)->currCount(), 2);
    EXPECT_EQ(State().reportData().solvarraPurchase(), 2);
    EXPECT_FALSE(Shows("Shopkeeper01/Slot0/Goods/Count"));

    Tap(kFirstSlot);
    Wait(0.5F);
    EXPECT_EQ(OpenPopups(), 0) << "a sold-out slot does nothing";
    Shot("market-sold-out");

    Tap("BtnFoodMaterial");
    ExpectAndLeave("InventoryPopup");
    GoHome();
    EXPECT_EQ(State().GetFoodMaterialListCount(), 2);
}

TEST_F(MarketVisitTest, TheFirstRareGoodsToLandAreExplainedOnce) {
    StartAtMarket(100, [] {
        State().savedGame().checkTutorial_RareFood = false;
        // A new stall may have a single slot, and the rare potato needs a second one beside the
        // normal onion.
        while (State().GetShopkeeperData(0)->GetCurrentItemListCount() < 2) {
            OpenStall(0, eUpgradeType::Market_FoodMaterial);
        }
        Stock(0, 0, Item::Onion, 1, 10);
        Stock(0, 1, Item::Potato, 2, 10, Grade::Rare);
    });
    Tap(kFirstSlot);
    Wait(2);
    EXPECT_EQ(OpenPopups(), 0) << "normal goods";
    EXPECT_FALSE(State().checkTutorial_RareFood());

    Tap("Shopkeeper01/Slot1");
    EXPECT_FALSE(Shows("TutorialPopup_RareFood")) << "not before the potato has landed";
    ExpectAndLeave("TutorialPopup_RareFood");
    EXPECT_TRUE(State().checkTutorial_RareFood());

    Tap("Shopkeeper01/Slot1");
    Wait(2);
    EXPECT_EQ(OpenPopups(), 0) << "only the first time";
}

TEST_F(MarketVisitTest, TooLittleGoldOpensTheShopAndTheNextSlotOffersItsUpgrade) {
    // One gold short of the price of 10, so the tap must leave both gold and basket untouched.
    StartAtMarket(9, [] { Stock(0, 0, Item::Onion, 2, 10); });
    Tap(kFirstSlot);
    ExpectAndLeave("ShopPopup");
    EXPECT_EQ(State().gold(), 9);
    EXPECT_EQ(InBasket(FoodMaterial), 0);

    Tap("Shopkeeper01/Slot1");
    ExpectAndLeave("UpgradePopup");
    EXPECT_FALSE(Shows("Shopkeeper01/Slot2"));
}

TEST_F(MarketVisitTest, AFullBasketOffersMoreRoomWhileThereIsAnyToBuy) {
    for (const bool isAtMaximum : {false, true}) {
        StartAtMarket(100, [isAtMaximum] {
            // The room has to be bought before the pantry is filled, or the bigger pantry would
            // have places left and the purchase would go through.
            if (isAtMaximum) Upgrade(eUpgradeType::Restaurant_FoodMaterialInventory, kAllLevels);
            FillPantry();
            Stock(0, 0, Item::Onion, 2, 10);
        });
        Tap(kFirstSlot);
        ExpectAlert(isAtMaximum ? "Alert_LackOfInventoryMAX" : "Alert_LackOfInventory");
        EXPECT_EQ(Shows("UpgradePopup"), !isAtMaximum);
        EXPECT_EQ(State().gold(), 100);
        EXPECT_EQ(State().GetShopkeeperData(0)->GetCurrentItemCount(0), 2);
    }
}

TEST_F(MarketVisitTest, NobodyLeavesEmptyHandedAndTheQuestionCanBeDeclined) {
    // No staging and nothing bought yet, so leaving is refused outright. After one purchase the
    // same button asks a question instead.
    StartAtMarket(100);
    Tap("BtnGoHome");
    ExpectAlert("UISolvarra_AlertLackOfFoodMaterials");

    Tap(kFirstSlot);
    Tap("BtnGoHome");
    Wait(1);
    Shot("market-leave");
    Tap("BtnCancel");
    Wait(3);
    EXPECT_EQ(State().currentUIType(), eUIType::Solvarra);
}

TEST_F(MarketVisitTest, NothingIsSoldOrGivenDuringTheWalkOut) {
    StartAtMarket(100, [] {
        OpenBlackCat();
        Stock(0, 0, Item::Onion, 3, 10);
    });
    Tap(kFirstSlot);
    Wait(3);
    Tap("BtnGoHome");
    Tap("BtnConfirm");
    WaitUntilGone("SelectPopup");
    // These taps fall between the confirmed question and the change of screen, which the ASSERT
    // below makes sure of. Gold of 90 and one onion at home show that just the purchase before the
    // question counted.
    TapOver(kFirstSlot);
    TapOver("BtnItems");
    ASSERT_EQ(State().currentUIType(), eUIType::Solvarra);

    WaitUntilGone("UISolvarra");
    EXPECT_EQ(State().gold(), 90);
    EXPECT_EQ(State().GetFoodMaterialListCount(), 1);
    EXPECT_FALSE(State().blackCatData().isComplete());
}

TEST_F(MarketVisitTest, TheFirstVisitRevealsTheBarStepByStep) {
    Start();
    // Reads the guide's lines until that button is free.
    const auto follow = [this](std::string_view button) {
        // Each pass that still finds a line to read taps it and asks for another pass. A free
        // button is not enough to finish: the finger must point as well, or the tap could come
        // ahead of the lesson.
        WaitUntil(
            [&] {
                if (driver->Tap("BtnMessage")) return false;
                return driver->TapPoint(button) && Shows("TutorialFinger");
            },
            button, 90);
        Wait(1);
        Shot(Format("market-tutorial-{0}", State().tutorialType()));
        Tap(button);
    };
    follow("BtnStart");
    follow("BtnSolvarra");
    WaitFor(kFirstSlot);
    EXPECT_FALSE(Shows("BtnFoodMaterial") || Shows("IconAdd") || Shows("BtnAddStall") || Shows("Front02"));

    // The lesson wants two purchases. The first brings up the pantry's part of the bar, the second
    // moves the tutorial on to the way home.
    follow(kFirstSlot);
    WaitFor("BtnFoodMaterial");
    EXPECT_EQ(State().tutorialType(), eTutorialType::PurchaseFoodMaterial);
    Tap(kFirstSlot);
    EXPECT_EQ(State().tutorialType(), eTutorialType::ReturnMyRestaurant);
    EXPECT_FALSE(Shows("BtnGoHome") || Shows("BtnDrink"));

    follow("BtnGoHome");
    WaitUntilGone("UISolvarra");
    EXPECT_EQ(State().tutorialType(), eTutorialType::OnClickUICook);
    EXPECT_EQ(State().GetFoodMaterialListCount(), 2);
}

TEST_F(MarketVisitTest, TheNextMorningTheMarketIsRestockedAndOpenAgain) {
    StartAtMarket(100, [] {
        OpenBlackCat();
        Upgrade(eUpgradeType::Restaurant_FoodMaterialInventory, kAllLevels);
        // The single onion is bought on the first day, so the purchase in the same slot next
        // morning succeeds only if the stall has been restocked.
        Stock(0, 0, Item::Onion, 1, 10);
    });
    Tap("BtnItems");
    ExpectAndLeave("FreeMaterialConfirmPopup");
    Tap(kFirstSlot);
    GoHome();
    Wait(5);

    Send(eMessageReceiver::GameMain, eMessageType::GameMain_ShowReportPopup);
    // Taps through however many confirmations the report brings. The driver's Tap is used because
    // the button may be missing in some passes.
    const auto confirmUntilMorning = [this] {
        driver->Tap("BtnConfirm");
        return Shows("TodayNewsPopup");
    };
    WaitUntil(confirmUntilMorning, "the next day", 90);
    Tap("BtnClose");
    Tap("BtnSolvarra");
    WaitFor("BtnGoHome");
    Wait(1);
    Shot("market-next-day");
    EXPECT_EQ(TextOf("Gifts/Plate/Label"), Localize("ShowAds"));
    const int before = InBasket(FoodMaterial);
    Tap(kFirstSlot);
    Wait(1);
    EXPECT_EQ(TextOf(kPantryCount), PantryCount(before + 1));
}

TEST_F(MarketVisitTest, AStallBoughtOutOfOrderStandsAtItsOwnPlace) {
    StartAtMarket(1000, [] {
        OpenBlackCat();
        // Stall numbers in the state count from 0, those on the screen from 1, so this opens
        // Shopkeeper03 and leaves the second place empty. The plus and the offered upgrade must
        // then both point to that gap, the drinks.
        OpenStall(2, eUpgradeType::Market_Dessert);
    });
    EXPECT_FALSE(Shows("Shopkeeper02"));
    EXPECT_EQ(WaitFor("Shopkeeper03").ScreenPosition(), Vec2(205, 115));
    EXPECT_EQ(WaitFor("Front03").Get<Image>()->GetSprite(), ui::Art("Background/UISolvarraFront03"));
    EXPECT_EQ(WaitFor("Front02").Get<Image>()->GetSprite(), ui::Art("Background/UISolvarraFront02_Empty"));
    EXPECT_EQ(WaitFor("BtnAddStall").ScreenPosition(), Vec2(-205, 115));
    EXPECT_EQ(UISolvarra::GetTargetPurchaseShopkeeperUpgradeType(), eUpgradeType::Market_Drink);

    Tap("Shopkeeper03/Slot0");
    EXPECT_EQ(InBasket(Dessert), 1);
}

TEST_F(MarketVisitTest, FourStallsLeaveNoPlaceToOfferEvenWithoutTheBlackCat) {
    StartAtMarket(1000, [] {
        OpenStall(1, eUpgradeType::Market_Drink);
        OpenStall(2, eUpgradeType::Market_Dessert);
        OpenStall(3, eUpgradeType::Market_Special);
    });
    WaitFor("Shopkeeper04");
    EXPECT_FALSE(Shows("BtnAddStall") || Shows("BlackCat"));
}

TEST_F(MarketVisitTest, UpgradesBoughtHereShowWhenTheirLightLands) {
    StartAtMarket(1000);
    EXPECT_EQ(WaitFor("BtnAddStall").ScreenPosition(), Vec2(205, -245));

    // Two lights in the air at once.
    OpenBlackCat();
    // The purchases above changed the state alone. These messages start the lights, and the new
    // stalls stay hidden until they land.
    Send(eMessageReceiver::UISolvarra, eMessageType::UISolvarra_AppearBlackCat);
    OpenStall(1, eUpgradeType::Market_Drink);
    Send(eMessageReceiver::UISolvarra, eMessageType::UISolvarra_AddShopkeeperAnimaion, 1);
    EXPECT_FALSE(Shows("BlackCat") || Shows("Shopkeeper02") || Shows("BtnAddStall"));
    Wait(0.8F);
    EXPECT_TRUE(Shows("BlackCat") && Shows("Shopkeeper02"));
    // With the cat and the second stall there, the plus moves on to (205, 115), the third stall's
    // own place.
    EXPECT_EQ(WaitFor("BtnAddStall").ScreenPosition(), Vec2(205, 115));
    Shot("market-new-stalls");

    ShopkeeperData& stall = *State().GetShopkeeperData(0);
    while (stall.GetItemSlotCount() < 2) Upgrade(eUpgradeType::Market_FoodMaterial);
    // The new slot gets its goods before the message is sent, as the screen is then to show them
    // in slot 1 of stall 0.
    stall.RefreshData_NewItem();
    Send(eMessageReceiver::UISolvarra, eMessageType::UISolvarra_ShopkeeperEnableItem, 0, 1,
         ToInt(eUpgradeRewardType::IncreaseSlotOfFoodMaterial));
    WaitFor("Shopkeeper01/Slot1/Goods");
    EXPECT_TRUE(Shows("Shopkeeper01/Slot2/IconAdd"));
    WaitFor("TutorialPopup_FirstDrink");
    EXPECT_TRUE(State().checkTutorial_FirstDrink());
}

TEST_F(MarketVisitTest, EveryLineOfTheKeepersFitsBothShapesOfBubble) {
    Node& stage = StartStage();
    // Stalls 0 and 3 stand for the two shapes. Ten lines of visit and five of purchase, such as
    // Visit_01 or Purchase_05, give 15 pictures for each.
    for (const int seq : {0, 3}) {
        auto& bubble = Instantiate<StallBubble>(stage, "Bubble", seq);
        for (const auto& [kind, count] : {std::pair("Visit", 10), std::pair("Purchase", 5)}) {
            for (int line = 1; line <= count; ++line) {
                bubble.Say(Localize(Format("UISolvarra_ShopkeeperDialog_{0}_{1:00}", kind, line)));
                Wait(1);
                Shot("market-line");
            }
        }
    }
}

TEST_F(MarketVisitTest, AFullMarketGlowsChattersAndDrawsACrowd) {
    StartAtMarket(54321, [] {
        OpenBlackCat(kAllLevels);
        OpenStall(0, eUpgradeType::Market_FoodMaterial, kAllLevels);
        OpenStall(1, eUpgradeType::Market_Drink, kAllLevels);
        OpenStall(2, eUpgradeType::Market_Dessert, kAllLevels);
        OpenStall(3, eUpgradeType::Market_Special, kAllLevels);
        Stock(1, 0, Item::Wine, 12, 180, Grade::Rare);
        // Sold out on purpose: despite its high grade the cake must not glow, while the rare wine
        // in stock does.
        Stock(2, 0, Item::Cake, 0, 40, Grade::SuperRare);
    });
    EXPECT_FALSE(Shows("BtnAddStall") || Shows("IconAdd"));
    const auto glowOf = [this](std::string_view slot) { return WaitFor(slot).Find("Glow"); };
    EXPECT_TRUE(glowOf("Shopkeeper02/Slot0")->IsActiveInHierarchy());
    EXPECT_EQ(glowOf("Shopkeeper02/Slot0")->Get<Image>()->GetSprite(), ui::Art("Drink/DrinkWhite207"));
    EXPECT_FALSE(glowOf("Shopkeeper03/Slot0")->IsActiveInHierarchy());
    Shot("market-full");

    Node& crowd = WaitFor("UISolvarra/PassersBy");
    const int before = crowd.ChildCount();
    // Six calls for four stalls: the last two find every place taken and must add nobody.
    for (int call = 0; call < 6; ++call) crowd.Get<UISolvarraCustomerController>()->PlayAppearCustomer_Watching();
    EXPECT_EQ(crowd.ChildCount(), before + 4) << "one watcher for each stall";

    Tap("Shopkeeper04/Slot4");
    Wait(1);
    EXPECT_TRUE(Shows("Bubble04"));
    Shot("market-thanks");
    WaitUntilGone("Bubble04");
    Wait(4);
    Shot("market-crowd");
    // Long enough for many to come and go. The number of nodes stays under 16 because those who
    // have left are used again.
    Wait(180);
    EXPECT_LT(crowd.ChildCount(), 16) << "those who have left come again";
}

TEST_F(MarketVisitTest, AtTheWeekendTheFirstPasserByComesAtOnceAndEachStallDrawsOneWatcher) {
    // Set anew in both rounds, since each StartAtMarket enters the market again. The lambda holds
    // it by reference and so follows.
    Node* crowd = nullptr;
    // Counts active children, as those who have left stay in the crowd as inactive nodes.
    const auto walking = [&crowd] {
        int count = 0;
        for (int child = 0; child < crowd->ChildCount(); ++child) count += crowd->Child(child).IsActiveSelf();
        return count;
    };
    for (const bool weekend : {false, true}) {
        // Adds days until the kind of day fits: a passer-by time above 0 marks the weekend.
        StartAtMarket(100, [weekend] {
            while ((State().GetSpecialDay_Holiday_PasserByTime() > 0) != weekend) State().Test_AddDay();
        });
        crowd = &WaitFor("UISolvarra/PassersBy");
        auto& controller = *crowd->Get<UISolvarraCustomerController>();
        // The timer has been running since the market was entered. Stopping it, setting up again
        // and starting afresh gives a known beginning, so that two frames later one passer-by is
        // there at the weekend and none on a weekday.
        controller.StopCustomerTimer();
        controller.Init();
        controller.StartCustomerTimer();
        Wait(2.0F / 60);
        EXPECT_EQ(walking(), weekend ? 1 : 0) << (weekend ? "at the weekend" : "on a weekday");
    }

    auto& controller = *crowd->Get<UISolvarraCustomerController>();
    // The timer stays off from here on, so no passers-by mix with the watchers being counted. With
    // one stall open, the second call finds its place taken until the first watcher has gone.
    controller.StopCustomerTimer();
    controller.Init();
    controller.PlayAppearCustomer_Watching();
    controller.PlayAppearCustomer_Watching();
    EXPECT_EQ(walking(), 1) << "one stall, one watcher";
    WaitUntil([&] { return walking() == 0; }, "the watcher to leave", 60);
    controller.PlayAppearCustomer_Watching();
    EXPECT_EQ(walking(), 1) << "a watcher who has left frees the place";
}

}  // namespace
}  // namespace solvarra
