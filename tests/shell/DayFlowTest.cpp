/*
 * Leads the player through market, kitchen, closing time and the next morning, and checks what the
 * screen shows on the way. The tests tap nodes by name or use Ask to send GameMain a message
 * directly, which skips the button that would send it. GoToMarket needs a game already in the
 * restaurant. Where a test calls Start a second time, it reads the state back from the save.
 */
#include <algorithm>

#include "engine/widgets/Graphic.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "popups/common/RewardEffectPopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using enum eMessageType;

class DayFlowTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static void Ask(eMessageType type) { Send(eMessageReceiver::GameMain, type); }

    void GoToMarket() {
        Tap("BtnSolvarra");
        WaitFor("SolvarraGroup");
        Wait(1);
    }

    /// How near the coins of a burst come to the gold's icon.
    float MissOfCoinBurst() {
        // The icon's place is read anew on each call, since the restaurant and the market may show
        // it in different places.
        const Vec2 icon = WaitFor("GoldIcon").ScreenPosition();
        PopupManager::Instance().Show<RewardEffectPopup>()->Init(eRewardType::Gold, 1);
        float nearest = 1000;
        // The condition does two jobs: each poll measures the coins and keeps the smallest
        // distance so far, and the popup's disappearance ends the wait.
        WaitUntil(
            [&] {
                for (const Node* node : driver->VisibleNodes()) {
                    // Only the burst's own nodes count. The gold icon is on screen as well and
                    // would measure a distance of 0 to itself.
                    if (node->Path().find("RewardEffectPopup") == std::string::npos) continue;
                    nearest = std::min(nearest, (node->ScreenPosition() - icon).Length());
                }
                return !Shows("RewardEffectPopup");
            },
            "the coins to land");
        return nearest;
    }
};

TEST_F(DayFlowTest, CoinsLandOnTheGoldOnBothScreens) {
    StartInRestaurant();
    EXPECT_LT(MissOfCoinBurst(), 5);
    GoToMarket();
    EXPECT_LT(MissOfCoinBurst(), 5);
}

TEST_F(DayFlowTest, TheBasketComesHomeWithItsShelvesAndIsSaved) {
    StartInRestaurant();
    GoToMarket();
    Shot("flow-market");
    // Two drinks and one dessert fill two kinds of shelf, so two cards are due, the drinks' first.
    for (int i = 0; i < 2; ++i)
        Game().AddFoodItem_Temp(eFoodCategoryType::Drink, eFoodItemType::Cola, eFoodGradeType::Normal);
    Game().AddFoodItem_Temp(eFoodCategoryType::Dessert, eFoodItemType::Candy, eFoodGradeType::Normal);
    Ask(OnClickReturnRestaurant);

    for (const bool isDessert : {false, true}) {
        WaitFor("RewardPopup");
        Wait(1.5F);
        EXPECT_TRUE(Game().checkTutorial_DrinkFurniture());
        // While the drink card is up the dessert flag must still be false: each shelf is marked
        // with its own card, not both at once.
        EXPECT_EQ(Game().checkTutorial_DessertFurniture(), isDessert);
        Shot(isDessert ? "flow-dessert-card" : "flow-drink-card");
        driver->Tap(Vec2{0, -600});
        WaitUntilGone("RewardPopup", 1);
    }
    Wait(3);
    EXPECT_FALSE(Shows("RewardPopup") || Shows("UISolvarra") || Shows("BtnSolvarra"));

    // The shelf knows of the drinks that were bought on this very trip.
    Tap("BtnRemainDrink");
    Wait(0.3F);
    // The two colas make x2; the candy belongs to the other shelf.
    EXPECT_EQ(TextOf("Count"), "x2");
    Shot("flow-home");

    Start();
    EXPECT_EQ(Game().GetDrinkListCount(), 2);
    EXPECT_TRUE(Game().restaurantData().checkAlreadyInvite_Solvarra());
}

TEST_F(DayFlowTest, TheMarketBarLeavesWithoutComingBackFirst) {
    StartInRestaurant();
    GoToMarket();
    Ask(OnClickReturnRestaurant);
    // Records that a button really got below -700. Without it the test would also pass if the bar
    // just vanished and no scale was ever seen to be wrong.
    bool slid = false;
    WaitUntil(
        [&] {
            for (const char* name : {"BtnGoHome", "BtnFoodMaterial", "BtnDrink", "BtnDessert"}) {
                const Node* button = driver->Find(name);
                // A button may already be gone while others are still leaving.
                if (!button) continue;
                EXPECT_LE(button->Scale().x, 1) << name << " grows as it leaves";
                slid = slid || button->ScreenPosition().y < -700;
            }
            return !Shows("BtnDrink");
        },
        "the market bar to go", 2);
    EXPECT_TRUE(slid);
}

TEST_F(DayFlowTest, FreeGoldThatBecameDueAtTheMarketIsShownAsTheCatSetsOffHome) {
    StartInRestaurant([](GameManager& game) { game.StartFreeGoldTime(); });
    GoToMarket();
    EXPECT_FALSE(Shows("GoldGroup/Badge"));
    // Moves the clock by exactly the time left, so the gold falls due while the player is at the
    // market. The badge is then checked right after the message, with no wait between.
    platform.clock.Advance(Game().GetFreeGoldRemainTime());
    Ask(OnClickReturnRestaurant);
    EXPECT_TRUE(Shows("GoldGroup/Badge"));
}

TEST_F(DayFlowTest, ADayWithoutGuestsEndsOnceAndLeadsToTheNextMorning) {
    StartInRestaurant([](GameManager& game) {
        game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
        game.AddFood(eFoodCategoryType::Food, eFoodGradeType::Normal, 1);
        // Makes tomorrow a TipDay, so that the two mornings have different names and the change
        // between them can be seen.
        game.dayTimeData().SetSpecialDay(game.dayTimeData().day() + 1, eSpecialDayType::TipDay);
    });
    const std::string ordinaryDay = TextOf("DayName");
    Tap("BtnGoToUICook");
    Wait(1);
    Shot("flow-kitchen");
    Tap("BtnLeaveKitchen");
    Tap("BtnOpenRestaurant");
    WaitUntil([] { return Game().gameStatusType() == eGameStatusType::FinishRestaurant; }, "closing time", 200);
    // Closing time has already come by itself; this asks for it a second time. If it were handled
    // twice, a second message named CharacterMessagePopup_1 would appear.
    Ask(GameMain_FinishDayTime);
    Wait(1);
    EXPECT_FALSE(Shows("CharacterMessagePopup_1"));

    WaitFor("ReportPopup");
    Tap("BtnConfirm");
    Tap("BtnClose");
    WaitFor("Day/Backdrop");
    // The box comes in with the old name still on it; NextDayName appears later.
    EXPECT_EQ(TextOf("DayName"), ordinaryDay);
    // Yesterday's name gives way to today's while the box is in the middle of the screen.
    WaitFor("NextDayName");
    EXPECT_EQ(TextOf("NextDayName"), DayTimeData::GetSpecialDayTypeName(eSpecialDayType::TipDay));
    EXPECT_TRUE(Shows("Day/Backdrop"));
    Wait(0.5F);
    Shot("flow-day-change");
    WaitFor("BtnSolvarra", 4);
    Wait(1);
    Shot("flow-special-day");
    EXPECT_EQ(TextOf("DayName"), DayTimeData::GetSpecialDayTypeName(eSpecialDayType::TipDay));
    EXPECT_TRUE(Shows("Sun"));
    EXPECT_EQ(Game().gameStatusType(), eGameStatusType::StnadBy);

    Start();
    // StartInRestaurant begins on day 2, so one finished day makes 3.
    EXPECT_EQ(Game().dayCount(), 3);
}

TEST_F(DayFlowTest, TheExpansionHappensBehindAFlash) {
    StartInRestaurant();
    Ask(GameMain_PlayMyRestaurantExpension);
    Wait(0.5F);
    // A time of 0 means the flash must be there already, and nearly opaque, half a second after
    // the message.
    EXPECT_GT(WaitFor("WhiteFlash", 0).GetGraphic()->Alpha(), 0.9F);
    WaitUntilGone("WhiteFlash", 1);
}

}  // namespace
}  // namespace solvarra
