/*
 * Drives the shop's free gold offer by taps and compares the balance in GameManager with what the
 * card promised. Each test first fixes the record of daily takings, because the size of the gift
 * follows from it. The wait between gifts is then crossed by moving the driver's clock instead of
 * really waiting.
 */
#include "engine/widgets/Button.h"
#include "framework/LocalizeManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using ShopPopupTest = GameTest;

TEST_F(ShopPopupTest, GivesTheBestDaysTakingsOncePerWait) {
    StartInRestaurant([](GameManager& game) { game.reportData().SetONLYSalesAndTip(123); });
    const int gold = GameManager::Instance().gold();
    Tap("BtnShop");
    Wait(1);
    Shot("shop-ready");
    EXPECT_EQ(TextOf("Amount/Name"), "123\u00A0Gold");

    // Faster than any finger, and past the waiting popup.
    const Button& card = *WaitFor("BtnFreeGold").Get<Button>();
    // Later taps land while the answer to the first is still on its way, so a gift paid per tap
    // would show up in the balance below.
    for (int i = 0; i < 4; ++i) {
        card.Click();
        driver->Back();
    }
    WaitFor("InformationPopup");
    card.Click();
    driver->Back();
    Wait(5);
    Shot("shop-waiting");
    EXPECT_EQ(GameManager::Instance().gold(), gold + 123);
    // Fifteen minutes less the five seconds just waited is about 14:55. The prefix leaves the last
    // digit open.
    EXPECT_TRUE(TextOf("Amount/Name").starts_with("14:5"));

    driver->AdvanceClock(15 * 60);
    Wait(1.1F);
    Tap("BtnFreeGold");
    WaitFor("InformationPopup");
    // The restart makes the next line read a saved balance, not one in memory.
    Start();
    EXPECT_EQ(GameManager::Instance().gold(), gold + 2 * 123);
}

TEST_F(ShopPopupTest, ANewRestaurantGetsTenGoldAndAReopenedShopCountsFromTheClock) {
    StartInRestaurant([](GameManager& game) { game.reportData().SetONLYSalesAndTip(0); });
    const int gold = GameManager::Instance().gold();
    Tap("BtnShop");
    EXPECT_EQ(TextOf("Amount/Name"), "10\u00A0Gold");
    Tap("BtnFreeGold");
    WaitFor("InformationPopup");
    Start();
    EnterRestaurant();
    EXPECT_EQ(GameManager::Instance().gold(), gold + 10);

    // The wait goes on while the shop is closed, and the game with it.
    driver->AdvanceClock(5 * 60);
    Tap("BtnShop");
    // Five of the fifteen minutes are gone, and entering the restaurant took a few seconds more,
    // hence just under ten.
    EXPECT_TRUE(TextOf("Amount/Name").starts_with("09:5"));
    EXPECT_EQ(TextOf("Price"), Localize("RemainTime"));
}

}  // namespace
}  // namespace solvarra
