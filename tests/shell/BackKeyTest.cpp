#include <cmath>
#include <tuple>

#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "floor/RestaurantTest.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "popups/blackcat/LackOfFoodMaterialPopup.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/ReviewPopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "popups/common/SelectPopup.h"
#include "popups/common/ShootingStarPopup.h"
#include "popups/effects/ConcentrationPopup.h"
#include "popups/effects/HeartUpPopup.h"
#include "popups/effects/PaymentEffectPopup.h"
#include "popups/effects/StarUpEffectPopup.h"
#include "popups/effects/TipEffectPopup.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "popups/food/FoodAddPopup.h"
#include "popups/settings/LoadDataPopup.h"
#include "progression/report/ReportPopup.h"
#include "screens/news/TodayNewsPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

constexpr std::string_view kQuestion = "SelectPopup/Group/Panel/Message/Desc";
constexpr std::string_view kQuestionAskedAnew = "SelectPopup_1/Group/Panel/Message/Desc";

template <class T>
PopupShowing Open() {
    return PopupShowing(PopupManager::Instance().Show<T>());
}

PopupShowing OpenBubble() {
    auto* bubble = PopupManager::Instance().Show<CharacterMessagePopup>();
    if (bubble) {
        bubble->Init("Meow!", eCharacterMessageType::Talking);
        bubble->PlayAppearAnimation_NOTDisappear();
    }
    return PopupShowing(bubble);
}

PopupShowing OpenNews() {
    auto* news = PopupManager::Instance().Show<TodayNewsPopup>();
    if (news) news->Init();
    return PopupShowing(news);
}

PopupShowing OpenCoins() {
    auto* coins = PopupManager::Instance().Show<RewardEffectPopup>();
    if (coins) coins->Init(eRewardType::Gold, 50);
    return PopupShowing(coins);
}

/// What Escape does with a popup drawn over the others.
enum class Escape {
    /// A window: it closes it if it may, and nothing beneath.
    Stops,
    /// An effect or the guide: it goes on to the window beneath, or asks to leave where there is none.
    PassesOver,
    /// A wait: it closes nothing beneath, and asks to leave where there is no window.
    Waits,
};

/// A popup that opens over a window.
struct Over {
    std::string_view name;
    PopupShowing (*open)();
    Escape escape;
};

class BackKeyTest : public GameTest {
protected:
    void OpenSettings() {
        Tap("BtnOption");
        WaitFor("OptionPopup/Group/CloseHint");
    }

    bool IsOpen(std::string_view name) { return std::ranges::count(Popups(), name) > 0; }
};

TEST_F(BackKeyTest, EscapeClosesOnlyTheWindowInFrontPassesOverEffectsAndClosesNothingUnderAWait) {
    SaveGame();
    Start();
    WaitFor("BtnStart");
    for (const Over& over : {
             // Questions and the windows that wait for their own button stop it.
             Over{"SelectPopup", &Open<SelectPopup>, Escape::Stops},
             Over{"LoadDataPopup", &Open<LoadDataPopup>, Escape::Stops},
             Over{"ReviewPopup", &Open<ReviewPopup>, Escape::Stops},
             Over{"TodayNewsPopup", &OpenNews, Escape::Stops},
             Over{"LackOfFoodMaterialPopup", &Open<LackOfFoodMaterialPopup>, Escape::Stops},
             // Speech, coins, lights, sparkles, the spotlight and the guide do not.
             Over{"CharacterMessagePopup", &OpenBubble, Escape::PassesOver},
             Over{"RewardEffectPopup", &OpenCoins, Escape::PassesOver},
             Over{"PaymentEffectPopup", &Open<PaymentEffectPopup>, Escape::PassesOver},
             Over{"TipEffectPopup", &Open<TipEffectPopup>, Escape::PassesOver},
             Over{"UseGoldEffectPopup", &Open<UseGoldEffectPopup>, Escape::PassesOver},
             Over{"FoodAddPopup", &Open<FoodAddPopup>, Escape::PassesOver},
             Over{"HeartUpPopup", &Open<HeartUpPopup>, Escape::PassesOver},
             Over{"StarUpEffectPopup", &Open<StarUpEffectPopup>, Escape::PassesOver},
             Over{"ShootingStarPopup", &Open<ShootingStarPopup>, Escape::PassesOver},
             Over{"ConcentrationPopup", &Open<ConcentrationPopup>, Escape::PassesOver},
             Over{"TutorialPopup", &Open<TutorialPopup>, Escape::PassesOver},
             // A wait's answer goes to the window beneath it.
             Over{"LoadingPopup", &LoadingPopup::Open, Escape::Waits},
         }) {
        SCOPED_TRACE(over.name);
        for (const bool overSettings : {true, false}) {
            SCOPED_TRACE(overSettings ? "over the settings" : "alone");
            if (overSettings) OpenSettings();
            PopupShowing showing = over.open();
            Wait(0.5F);
            ASSERT_TRUE(IsOpen(over.name));
            driver->Back();
            Wait(1);
            EXPECT_TRUE(over.escape == Escape::PassesOver || IsOpen(over.name)) << "only its own answer closes it";
            if (overSettings) {
                EXPECT_EQ(IsOpen("OptionPopup"), over.escape != Escape::PassesOver);
                EXPECT_EQ(IsOpen("SelectPopup"), over.name == "SelectPopup") << "no question to leave over a window";
            } else {
                const std::string_view question = over.name == "SelectPopup" ? "SelectPopup_1" : "SelectPopup";
                EXPECT_EQ(IsOpen(question), over.escape != Escape::Stops) << "over no window Escape asks to leave";
                if (IsOpen(question)) {
                    Tap("BtnCancel");
                    WaitUntilGone("SelectPopup");
                }
            }
            showing.Close();
            WaitUntil([&] { return !IsOpen(over.name); }, "it to close");
            if (IsOpen("OptionPopup")) {
                driver->Back();
                WaitUntilGone("OptionPopup");
            }
            EXPECT_EQ(Popups(), std::vector<std::string>());
        }
    }
}

TEST_F(BackKeyTest, OverEffectsAndWaitsAloneEscapeAsksToLeave) {
    SaveGame();
    Start();
    WaitFor("BtnStart");
    PopupShowing coins = OpenCoins();
    PopupShowing waiting = LoadingPopup::Open();
    PopupShowing bubble = OpenBubble();
    ExpectExitQuestion("over coins, a wait and a speech bubble");
    EXPECT_TRUE(Shows("LoadingPopup"));
    EXPECT_TRUE(Shows("CharacterMessagePopup"));
}

class BackKeyInLanguageTest : public BackKeyTest, public testing::WithParamInterface<eLanguageType> {};

TEST_P(BackKeyInLanguageTest, TheQuestionToLeaveStaysInFrontOfTheDrinksCardThatOpensAfterTheStallIsBought) {
    StartInRestaurant([](GameManager& game) {
        LocalizeManager::Instance().SetCurrLanguage(GetParam());
        Staging::FinishTutorial();
        Staging::SetGold(100000);
        game.restaurantData().SetCheckAlreadyInvite_Solvarra(false);
        game.savedGame().checkTutorial_FirstDrink = false;
    });
    Tap("BtnSolvarra");
    WaitFor("UISolvarra");
    Wait(4);
    Tap("BtnAddStall");
    Tap("Market_Drink/BtnPurchase");
    WaitUntil([&] { return Shows("UseGoldEffectPopup") && !Shows("UpgradePopup"); }, "the gold to fly to the stall");
    driver->Back();
    ExpectQuestionStaysInFrontOf("TutorialPopup_FirstDrink", Format("exit-over-drinks-card-{0}", GetParam()));
    driver->Back();
    WaitUntilGone("TutorialPopup_FirstDrink");
    EXPECT_EQ(Popups(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Languages, BackKeyInLanguageTest,
                         testing::Values(eLanguageType::English, eLanguageType::Arabic),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

TEST_F(BackKeyTest, TheQuestionToLeaveStaysInFrontOfAMessageThatComesWhileItAsks) {
    StartInRestaurant();
    driver->Back();
    Wait(1);
    CommonPopup::Tell("Hello");
    ExpectQuestionStaysInFrontOf("CommonPopup");
    driver->Back();
    WaitUntilGone("CommonPopup");
    EXPECT_FALSE(platform.QuitRequested());
}

TEST_F(BackKeyTest, EscapeWhileTheQuestionShrinksAwayActsOnTheWindowThatHasOpenedInFrontOfIt) {
    StartInRestaurant();
    driver->Back();
    Wait(1);
    driver->Back();
    Wait(1);
    Tap("BtnCancel");
    CommonPopup::Tell("Hello");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"SelectPopup", "CommonPopup"}));
    driver->Back();
    Wait(1);
    EXPECT_FALSE(platform.QuitRequested());
    EXPECT_EQ(Popups(), std::vector<std::string>());
}

/// Where the question to leave asks: over the bare floor, or over the next morning's news, which opens beneath it.
enum class Asks { OnTheFloor, OverTheNews };

/// Where it asks, whether it had asked for a second Escape before Cancel, and how many seconds later Escape comes.
using Answered = std::tuple<Asks, bool, float>;

std::string NameOf(const testing::TestParamInfo<Answered>& answered) {
    const auto& [asks, askedForMore, delay] = answered.param;
    return Format("{0}_{1}_{2}ms", asks == Asks::OnTheFloor ? "OnTheFloor" : "OverTheNews",
                  askedForMore ? "OnceMoreAskedFor" : "AskedOnce", std::lround(delay * 1000));
}

class AnsweredQuestionTest : public BackKeyTest, public testing::WithParamInterface<Answered> {};

// Cancel answers the question, and from then on Escape acts as if it were gone, however much of it still shrinks away:
// on the bare floor it asks anew, over the morning's news it closes nothing, and it neither leaves the game nor says
// anything more in the question that is closing.
TEST_P(AnsweredQuestionTest, EscapeRightAfterCancelActsAsIfTheQuestionWereGone) {
    const auto [asks, askedForMore, delay] = GetParam();
    StartInRestaurant();
    // The news opens a moment after the day begins, and so beneath a question that asks by then.
    if (asks == Asks::OverTheNews) Send(eMessageReceiver::GameMain, eMessageType::GameMain_GoToNextDay);
    driver->Back();
    if (asks == Asks::OverTheNews) WaitFor("TodayNewsPopup");
    Wait(1);
    if (askedForMore) {
        driver->Back();
        Wait(1);
    }
    const Label& answered = *WaitFor(kQuestion).Get<Label>();
    const std::string said = answered.Text();

    Tap("BtnCancel");
    Wait(delay);
    driver->Back();
    EXPECT_EQ(answered.Text(), said) << "the answered question says no more";
    Wait(1);
    EXPECT_FALSE(platform.QuitRequested());
    if (asks == Asks::OverTheNews) {
        EXPECT_EQ(Popups(), std::vector<std::string>{"TodayNewsPopup"});
        return;
    }
    ASSERT_EQ(Popups(), std::vector<std::string>{"SelectPopup_1"}) << "Escape asks anew";
    EXPECT_EQ(TextOf(kQuestionAskedAnew), Localize("GameExit"));
    // Escape answers the new question as it did the first, and once a second Escape has been asked for, the next leaves
    // the game.
    driver->Back();
    Wait(1);
    EXPECT_EQ(platform.QuitRequested(), askedForMore);
    if (!askedForMore) {
        EXPECT_EQ(WaitFor(kQuestionAskedAnew).Get<Label>()->Text(),
                  GameManager::ConvertTextToColor(Localize("GameExit_Again")));
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, AnsweredQuestionTest,
                         testing::Combine(testing::Values(Asks::OnTheFloor, Asks::OverTheNews), testing::Bool(),
                                          testing::Values(0.0F, 0.05F, 0.1F, 0.15F)),
                         NameOf);

// So with every window: once it has begun to close, Escape goes on to the window beneath, or asks to leave where there
// is none, while it still shrinks away.
TEST_F(BackKeyTest, EscapeWhileAWindowShrinksAwayActsOnWhatIsBeneathIt) {
    SaveGame();
    for (const float delay : {0.0F, 0.05F}) {
        SCOPED_TRACE(Format("Escape {0} s apart", delay));
        Start();
        OpenSettings();
        Tap("BtnLanguage");
        Wait(1);
        ASSERT_EQ(Popups(), (std::vector<std::string>{"OptionPopup", "ChangeLanguagePopup"}));
        for (int press = 0; press < 3; ++press) {
            driver->Back();
            Wait(delay);
        }
        Wait(1);
        ASSERT_EQ(Popups(), std::vector<std::string>{"SelectPopup"})
            << "the list and the settings closed, and then a question";
        EXPECT_EQ(TextOf(kQuestion), Localize("GameExit"));
        EXPECT_FALSE(platform.QuitRequested());
    }
}

// The question to leave stays in front only while it asks. The two-button window shown next, the same one taken again
// from the pool, such as the question whether to leave the market, opens as any other and lets a message come over it.
TEST_F(BackKeyTest, TheNextQuestionAfterTheQuestionToLeaveDoesNotStayInFront) {
    StartInRestaurant();
    ExpectExitQuestion("on the floor");
    Tap("BtnSolvarra");
    WaitFor("BtnGoHome");
    Wait(1);
    Tap("Shopkeeper01/Slot0");
    Wait(1);
    Tap("BtnGoHome");
    WaitFor("SelectPopup");
    EXPECT_EQ(WaitFor(kQuestion).Get<Label>()->Text(),
              GameManager::ConvertTextToColor(Localize("UISolvarra_ConfirmReturnMyRestaurant")));
    CommonPopup::Tell("Hello");
    Wait(1);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"SelectPopup", "CommonPopup"})) << "the message in front";
}

using EscapeOnTheFloor = RestaurantTest;

TEST_F(EscapeOnTheFloor, TheQuestionToLeaveStaysInFrontOfTheFirstRichGuestsExplanation) {
    StartInRestaurant([](GameManager& game) {
        Stock(game, 3);
        game.savedGame().checkTutorial_RichCustomer = false;
    });
    Open();
    Tell(eMessageType::UIMyRestaurant_ShowAlertAppearText, ToInt(eCustomerSpecialType::RichCustomer));
    Wait(1);
    driver->Back();
    ExpectQuestionStaysInFrontOf("TutorialPopup_RichCustomer");
    driver->Back();
    WaitUntilGone("TutorialPopup_RichCustomer");
    EXPECT_EQ(Popups(), std::vector<std::string>());
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace solvarra
