/*
 * Opens the popups shared by several screens one at a time and checks when they close, what they
 * show and which input they ignore. The fixture listens under the menu bar's address and counts
 * its gold messages, while Open resets a single closed flag and hooks it to the popup's close
 * callback. Tests then wait for that flag, either up to a limit or within a narrow window of time.
 * Only the coin count test needs no stage and runs without the fixture.
 */
#include "engine/widgets/Graphic.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/CreditsPopup.h"
#include "popups/common/InformationPopup.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/LogoPopup.h"
#include "popups/common/NotiPopup.h"
#include "popups/common/ReviewPopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "popups/common/RewardPopup.h"
#include "popups/common/ShootingStarPopup.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

/// It stands in for the menu bar too.
class SharedPopupsTest : public GameTest, public IMessageable, public Tracked {
protected:
    void SetUp() override {
        stage = &StartStage();
        MessageManager::Instance().AttachListener(eMessageReceiver::UIMenu, this);
    }

    void OnMessage(eMessageType type, std::string_view) override {
        if (type == eMessageType::UIMenu_RefreshGold) ++goldRefreshes;
    }

    template <class Popup>
    Popup& Open() {
        // The flag is shared by whatever is opened, so with two popups open at once it can't tell
        // which of them closed.
        Popup& popup = *PopupManager::Instance().Show<Popup>();
        closed = false;
        popup.SetCloseCallback({this, [this] { closed = true; }});
        return popup;
    }

    // Checks both sides of the moment: for 4 seconds the popup must still be open at 3.75 and be
    // closed at 4.25. Time already waited since the popup opened has to be taken off by the
    // caller.
    void ExpectToCloseAfter(float seconds) {
        constexpr float kLeeway = 0.25F;
        Wait(seconds - kLeeway);
        EXPECT_FALSE(closed);
        Wait(2 * kLeeway);
        EXPECT_TRUE(closed);
    }

    void WaitUntilClosed() {
        WaitUntil([this] { return closed; }, "the popup to close", 5);
    }

    Node* stage = nullptr;
    bool closed = false;
    int goldRefreshes = 0;
};

TEST(CoinCounts, LeadingDigitsAreBigCoinsAndTheRestSmallOnes) {
    // The cases sit on the borders. 100 still gives small coins only, while 101 splits into 10 and
    // 1, and 1'001 again into 10 and 1. Neither count passes 20, so 5'432, with 54 in front and 32
    // behind, gives 20 and 20. The last amount is close to the largest int.
    const std::pair<int, CoinCounts> cases[] = {
        {10, {0, 10}},    {100, {0, 20}},    {101, {10, 1}},         {150, {15, 0}},           {1'000, {20, 0}},
        {1'001, {10, 1}}, {5'432, {20, 20}}, {100'000'001, {10, 1}}, {2'000'000'003, {20, 3}},
    };
    for (const auto& [amount, coins] : cases) EXPECT_EQ(SplitIntoCoins(amount), coins) << amount;
}

TEST_F(SharedPopupsTest, EveryBurstTellsTheMenuBarOnceAndCloses) {
    int bursts = 0;
    for (const int amount : {5'432, 1, 150, 2, 10, 77}) {
        Open<RewardEffectPopup>().Init(eRewardType::Gold, amount);
        Wait(0.8F);
        if (bursts == 0) Shot("coin-burst");
        // At 0.8 seconds the coins are still under way, so the count must not yet include this
        // burst. The increment below then raises the expected count by exactly one.
        EXPECT_EQ(goldRefreshes, bursts);
        WaitUntilClosed();
        EXPECT_EQ(goldRefreshes, ++bursts);
    }
}

TEST_F(SharedPopupsTest, CoinsLandHigherAtTheMarket) {
    // The first pair names its type so that the list can be deduced, and the second is converted
    // to it. The market expects the flash 80 higher.
    for (const auto& [screen, y] : {std::pair{eUIType::MyRestaurant, 600}, {eUIType::Solvarra, 680}}) {
        GameManager::Instance().SetCurrentUIType(screen);
        Open<RewardEffectPopup>().Init(eRewardType::Gold, 1);
        const Node& flash = WaitFor("Flash");
        Wait(0.1F);
        EXPECT_EQ(flash.ScreenPosition(), Vec2(-315, y));
        WaitUntilClosed();
    }
}

TEST_F(SharedPopupsTest, ABurstCutShortStillTellsTheMenuBarAndAnEmptyOneWaitsForItsCallback) {
    auto& burst = Open<RewardEffectPopup>();
    burst.Init(eRewardType::Gold, 10);
    // Closing comes before a coin can land. The three seconds outlast a whole burst, so a message
    // sent both at the close and at the landing would count as two.
    burst.Close();
    Wait(3);
    EXPECT_EQ(goldRefreshes, 1);

    Open<RewardEffectPopup>().Init(eRewardType::Gold, 0);
    // Nothing flies for an amount of zero, yet the popup must not close inside Init, or a callback
    // set afterwards would miss it. It closes shortly after and sends no gold message, so the
    // count stays at one.
    EXPECT_FALSE(closed);
    Wait(0.05F);
    EXPECT_TRUE(closed);
    EXPECT_EQ(goldRefreshes, 1);
}

TEST_F(SharedPopupsTest, TheRewardCardFitsItsPictureAndIgnoresAnEarlyTap) {
    Open<RewardPopup>().Init("Drinks Cabinet", "Now you can serve ((drinks))!", "Deco_Furniture01", "Deco_Furniture",
                             eRewardType::None, 1);
    // This tap comes in the same moment as the opening and must be lost. The same tap two seconds
    // later closes the card at once, without a wait.
    driver->Tap(Vec2{});
    Wait(2);
    Shot("reward-picture");
    EXPECT_FLOAT_EQ(WaitFor("Stand/Picture").Size().y, 160);
    // A single piece has no count beside it, while the three onions below read X3.
    EXPECT_FALSE(Shows("Count"));
    EXPECT_FALSE(closed);
    driver->Tap(Vec2{});
    EXPECT_TRUE(closed);

    Open<RewardPopup>().Init("Onion", "A gift from the black cat.", "FoodMaterial101", "FoodMaterial",
                             eRewardType::FoodMaterial, 3);
    Wait(1);
    Shot("reward-material");
    EXPECT_EQ(TextOf("Count"), "X3");
    driver->Back();
    EXPECT_TRUE(closed);
}

TEST_F(SharedPopupsTest, AnInformationPictureIsAWholeMultipleOfItsNativeSize) {
    auto& card = Open<InformationPopup>();
    card.Init("IconGold", "Icon", "Gold", "");
    Wait(1);
    EXPECT_EQ(WaitFor("Stand/Picture").Size(), Vec2(100, 100));
    // Init runs again on the open card, which has to replace the picture and its size and not keep
    // the earlier one.
    card.Init("ShopPopupGold00", "Popup", "Free Gold", "You received ((120 gold))!");
    EXPECT_EQ(WaitFor("Stand/Picture").Size(), Vec2(182, 182));
    Shot("information");
}

TEST_F(SharedPopupsTest, TheNoticeAndTheCreditsCloseOnATapAnywhere) {
    Open<NotiPopup>();
    Wait(1);
    Shot("notice");
    EXPECT_EQ(TextOf("Version"), GameManager::GetGameVersion());
    driver->Tap(Vec2{});
    WaitUntilClosed();

    Open<CreditsPopup>();
    Wait(1);
    Shot("credits");
    driver->Tap(Vec2{});
    WaitUntilClosed();
}

TEST_F(SharedPopupsTest, TheReviewPromptWaitsForAnAnswer) {
    Open<ReviewPopup>();
    Wait(1.5F);
    // The back key must leave the prompt open, since the tap on its button a second later still
    // needs it.
    driver->Back();
    Wait(1);
    Shot("review");
    Tap("BtnCancel");
    WaitUntilClosed();
}

TEST_F(SharedPopupsTest, TheWaitGivesUpByItselfAndASecondRequestProlongsIt) {
    auto& wait = Open<LoadingPopup>();
    wait.Init("");
    Wait(5);
    // The second request starts a new term: the popup closes 30 seconds from here, 35 after it
    // opened, and the back key doesn't shorten that. Left alone, as in the last lines, it closes
    // after 15.
    wait.Init(Localize("LoadingPopup_NextStep"));
    Shot("loading");
    driver->Back();
    ExpectToCloseAfter(30);

    Open<LoadingPopup>().Init("");
    ExpectToCloseAfter(15);
}

TEST_F(SharedPopupsTest, TheLogoPlaysToItsEnd) {
    Open<LogoPopup>();
    Wait(2);
    driver->Back();
    Shot("logo");
    EXPECT_FALSE(closed);
    WaitUntilClosed();
}

TEST_F(SharedPopupsTest, APassingCatLetsTapsThroughAndIsQuickerInKorean) {
    for (const auto& [language, seconds] : {std::pair{eLanguageType::English, 4.0F}, {eLanguageType::Korean, 3.0F}}) {
        LocalizeManager::Instance().SetCurrLanguage(language);
        auto& bubble = Open<CharacterMessagePopup>();
        bubble.Init(Localize("CharacterMessage_OpenRestaurant"), eCharacterMessageType::OpenRestaurant);
        bubble.PlayPassingAnimation();
        Wait(1);
        Shot("cat-passing");
        // The stage is made tappable so that the driver can find a point on it. Getting its very
        // middle back means that the bubble above doesn't catch the tap.
        stage->GetGraphic()->SetTakesTaps(true);
        EXPECT_EQ(driver->TapPoint(*stage), Vec2());
        ExpectToCloseAfter(seconds - 1);
    }
}

TEST_F(SharedPopupsTest, ATalkingCatLeavesByItselfOrOnATapAfterASecond) {
    auto& bubble = Open<CharacterMessagePopup>();
    bubble.Init("Well done!", eCharacterMessageType::HeartTalking);
    bubble.PlayAppearAnimation();
    Wait(1.2F);
    driver->Tap(Vec2{});
    // Counted from the tap, the bubble may go between 0.85 and 1.35 seconds later, which is 2.05
    // to 2.55 seconds after it appeared.
    ExpectToCloseAfter(1.1F);

    Open<CharacterMessagePopup>().Init(Localize("AppName_ReviewDescConfirm"), eCharacterMessageType::HeartTalking);
    // This goes through the reference from the first Open, so it relies on Show handing out the
    // same popup again.
    bubble.PlayAppearAnimation_NOTDisappear();
    // At 0.8 seconds a tap is still too early, and the back key never counts here. The bubble must
    // therefore outlast the five seconds that follow, and only the later tap ends it.
    Wait(0.8F);
    driver->Tap(Vec2{});
    driver->Back();
    Wait(5);
    Shot("cat-talking");
    EXPECT_FALSE(closed);
    driver->Tap(Vec2{});
    WaitUntilClosed();
}

TEST_F(SharedPopupsTest, LightsFlyIndependentlyAndCloseAfterTheirFlash) {
    std::vector<int> landed;
    Open<UseGoldEffectPopup>().PlayUseGoldEffectAnimation({}, {-200, 300}, {this, [&](int) { landed.push_back(1); }});
    auto& blue = Open<UseGoldEffectPopup>();
    blue.PlayUseGoldEffectAnimation({}, {200, 300}, {this, [&](int) { landed.push_back(2); }});
    blue.ChangeLightImage(UseGoldEffectPopup::eLightColorType::Blue);
    blue.ChangeSparkleImage(UseGoldEffectPopup::eSparkleColorType::Blue);
    Wait(0.4F);
    EXPECT_TRUE(landed.empty());
    Wait(0.35F);
    Shot("lights");
    EXPECT_EQ(landed, std::vector({1, 2}));
    Wait(1);
    // The closed flag would already be set by the first of the two popups, so the manager's own
    // count is asked instead.
    EXPECT_EQ(PopupManager::Instance().GetPopupListCount(), 0);
}

TEST_F(SharedPopupsTest, ShootingStarsCrossAgainUntilTheyAreClosed) {
    auto& stars = Open<ShootingStarPopup>();
    const Node& star = WaitFor("Star");
    // The star rests at exactly 1000 after a crossing and jumps back below -150 for the next, so
    // these waits follow one full lap.
    WaitUntil([&] { return star.LocalPosition().x == 1000; }, "the first crossing");
    WaitUntil([&] { return star.LocalPosition().x < -150; }, "the second");
    WaitUntil([&] { return star.LocalPosition().x > -150; }, "the middle");
    Shot("shooting-stars");
    WaitUntil([&] { return star.LocalPosition().x == 1000; }, "its end");
    stars.Close();
    Wait(1);
    // The star still stands at the end of its second crossing, so closing has stopped the loop
    // before a third.
    EXPECT_EQ(star.LocalPosition().x, 1000);
}

}  // namespace
}  // namespace solvarra
