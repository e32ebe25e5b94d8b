/*
 * Drives the restaurant menu in the running game: which buttons a morning offers, how gold is
 * written and counted, what the opening asks, how the business hours run and how the day box
 * appears. The tests change the GameManager singleton directly and then send UIMenu a message,
 * since the menu is not told of such changes otherwise. State carries over within a test and,
 * through the saved game, from one start to the next, so the order of cases and steps matters.
 */
#include "engine/widgets/Image.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/anim/WayPointData.h"
#include "screens/menu/UIMenuDay.h"
#include "screens/menu/UIMenuPaymentGoldItem.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

using enum eMessageType;

void AddDish(GameManager& game) {
    game.AddFood(eFoodCategoryType::Food, eFoodGradeType::Normal, 1);
}

// Meets the three conditions under which the opening button shows: both invitation flags are set
// and there is a dish. The last case of OffersTheNextStepOfTheDay is this same state.
void MakeReadyToOpen(GameManager& game) {
    game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
    game.restaurantData().SetCheckAlreadyInvite_Cook(true);
    AddDish(game);
}

class UIMenuTest : public GameTest {
protected:
    // Passes the fields on in the given order and number, without checking them against the
    // message type, so a test can also send a message that is too short.
    template <class... Fields>
    static void Tell(eMessageType type, const Fields&... fields) {
        Send(eMessageReceiver::UIMenu, type, fields...);
    }

    static eGameStatusType Status() { return GameManager::Instance().gameStatusType(); }

    /// 0 for a button that does not show.
    float HeightOf(std::string_view button) {
        // The driver finds nothing for a hidden button, so the pointer has to be checked before
        // the position is read.
        const Node* node = driver->Find(button);
        return node ? node->ScreenPosition().y : 0;
    }

    void WaitUntilOpen() {
        WaitUntil([] { return Status() == eGameStatusType::OpenRestaurant; }, "the opening", 6);
    }
};

// The lowest place, y = -475, belongs to the next step of the day. A missing market visit comes
// first: with only cooked and stocked set, the market button alone shows. With all three set, the
// opening takes -475 and cooking moves up to -310.
TEST_F(UIMenuTest, OffersTheNextStepOfTheDay) {
    struct Case {
        bool shopped, cooked, stocked;
        float market, cook, open;
    };
    StartInRestaurant();
    GameManager& game = GameManager::Instance();
    // The game is not restarted between cases and no dish is taken away again, so both cases
    // without stock have to come before those with it.
    for (const Case& morning : {Case{false, false, false, -475, 0, 0}, Case{true, true, false, 0, -475, 0},
                                Case{false, true, true, -475, 0, 0}, Case{true, false, true, 0, -475, 0},
                                Case{true, true, true, 0, -310, -475}}) {
        game.restaurantData().SetCheckAlreadyInvite_Solvarra(morning.shopped);
        game.restaurantData().SetCheckAlreadyInvite_Cook(morning.cooked);
        if (morning.stocked) AddDish(game);
        // The flags were set behind the menu's back; without this message it would go on showing
        // the buttons of the previous case.
        Tell(UIMenu_RefreshButtons);
        Wait(1);
        EXPECT_EQ(HeightOf("BtnSolvarra"), morning.market);
        EXPECT_EQ(HeightOf("BtnGoToUICook"), morning.cook);
        EXPECT_EQ(HeightOf("BtnOpenRestaurant"), morning.open);
    }
    Shot("menu-ready");
}

TEST_F(UIMenuTest, GroupsTheGoldAsTheLanguageDoes) {
    // The same 1234567 in four groupings. Hindi splits off the last three digits and then pairs,
    // giving 12,34,567, and French separates with U+202F, a narrow no-break space that looks like
    // an ordinary one but does not compare equal to it.
    for (const auto& [language, shown] : {std::pair{eLanguageType::German, "1.234.567"},
                                          {eLanguageType::French, "1\u202F234\u202F567"},
                                          {eLanguageType::Hindi, "12,34,567"},
                                          {eLanguageType::English, "1,234,567"}}) {
        StartInRestaurant([language](GameManager&) {
            LocalizeManager::Instance().SetCurrLanguage(language);
            Staging::SetGold(1234567);
        });
        Wait(2);
        EXPECT_EQ(TextOf("Gold"), shown) << EnumName(language);
    }
}

TEST_F(UIMenuTest, AsksBeforeOpeningWithIngredientsLeft) {
    using enum eLanguageType;
    // The punctuation is part of the expectation: French has a no-break space before the colon,
    // and Japanese uses full-width brackets and colon. The placeholders take the number of dishes
    // and the food capacity.
    for (const auto& [language, count] : {std::pair{French, "\n(Plats prêts\u00A0: {0}/{1})"},
                                          {Japanese, "\n（できた料理：{0}/{1}）"},
                                          {English, "\n(Dishes ready: {0}/{1})"}}) {
        StartInRestaurant([language](GameManager& game) {
            LocalizeManager::Instance().SetCurrLanguage(language);
            // Each start finds the game that the one before saved.
            if (game.GetInventoryCount_Food() == 0) MakeReadyToOpen(game);
            // An ingredient left over is what makes the menu ask. One more onion is added at each
            // start, while the dish is added only if there is none.
            game.AddFoodItem(eFoodCategoryType::FoodMaterial, eFoodItemType::Onion, eFoodGradeType::Normal);
        });
        Tap("BtnOpenRestaurant");
        Wait(1);
        Shot(Format("menu-open-question-{0}", language));
        const GameManager& game = GameManager::Instance();
        const std::string dishes =
            Format(count, game.GetInventoryCount_Food(), game.GetInventoryCapacity(eFoodCategoryType::Food));
        // Only the end is compared, because the question in front of the count differs by
        // language.
        EXPECT_TRUE(TextOf("Desc").ends_with(dishes)) << TextOf("Desc");
    }
    const GameManager& game = GameManager::Instance();
    // The question from the last pass, in English, is still open here. Declining it leads to the
    // kitchen instead of opening.
    Tap("BtnCancel");
    WaitFor("UICook", 1);

    Wait(1);
    // Goes back from the kitchen by message, so that the question can be raised again and
    // confirmed this time.
    Send(eMessageReceiver::GameMain, OnClickReturnRestaurant);
    Tap("BtnOpenRestaurant");
    Tap("BtnConfirm");
    Wait(1.5F);
    Shot("menu-opening");
    WaitUntilOpen();
    EXPECT_FALSE(Shows("MyRestaurantGroup"));
    // The question has come up four times by now, but only the confirmed opening may count towards
    // the quest.
    EXPECT_EQ(game.GetQuestData(eQuestType::OpenRestaurant)->currCount(), 1);
}

// Covers two reasons for not asking: there is nothing left to cook with, or there are ingredients
// but no room for another dish.
TEST_F(UIMenuTest, OpensWithoutAskingWhenNothingMoreCanBeCooked) {
    for (const bool onlyDrinks : {true, false}) {
        StartInRestaurant([onlyDrinks](GameManager& game) {
            game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
            game.restaurantData().SetCheckAlreadyInvite_Cook(true);
            if (onlyDrinks) {
                // Emptied first, so that no ingredient from the save can raise the question. The
                // drink alone must be enough to open with.
                game.savedGame().inventories[eFoodCategoryType::FoodMaterial].clear();
                game.AddFoodItem(eFoodCategoryType::Drink, eFoodItemType::Cola, eFoodGradeType::Normal);
            } else {
                // With an onion in the pantry, the missing question can only be due to the full
                // food storage, not to a lack of ingredients.
                game.AddFoodItem(eFoodCategoryType::FoodMaterial, eFoodItemType::Onion, eFoodGradeType::Normal);
                while (game.CheckIsPossibleAddFood()) AddDish(game);
            }
        });
        Tap("BtnOpenRestaurant");
        Wait(0.5F);
        EXPECT_FALSE(Shows("SelectPopup")) << (onlyDrinks ? "with only drinks" : "with no room for a dish");
        WaitUntilOpen();
    }
}

TEST_F(UIMenuTest, TheHoursCountOnlyUnpausedTimeAndAStrayResumeDoesNotSpoilTheNextDay) {
    StartInRestaurant(MakeReadyToOpen);
    // Sent while the restaurant is still closed. None of the three may leave anything behind that
    // shifts the hours measured below.
    Tell(UIMenu_EndDayTime);
    Tell(UIMenu_PauseDayTime);
    Tell(UIMenu_ResumeDayTime);
    Tap("BtnOpenRestaurant");
    WaitUntilOpen();
    const auto hours = static_cast<float>(GameManager::Instance().restaurantData().saleTime());
    const Image& bar = *WaitFor("DayTime/Track/Fill").Get<Image>();

    Wait(hours / 2);
    // The pause lasts as long as the whole business day. If it counted, 1.5 times the hours would
    // have passed and the bar could not still be at half.
    Tell(UIMenu_PauseDayTime);
    Wait(hours);
    EXPECT_NEAR(bar.FillAmount(), 0.5F, 0.02F);
    Shot("menu-business");
    Tell(UIMenu_ResumeDayTime);
    // Stops one second short of closing time, and the two seconds after that go one second past
    // it, so the end is pinned down from both sides.
    Wait(hours / 2 - 1);
    EXPECT_EQ(Status(), eGameStatusType::OpenRestaurant);
    Wait(2);
    EXPECT_EQ(Status(), eGameStatusType::FinishRestaurant);
    EXPECT_TRUE(Shows("Moon"));
    Shot("menu-closing");
}

TEST_F(UIMenuTest, CountsTheGoldAndShowsTheDifference) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 0; });
    EXPECT_FALSE(Shows("BtnUpgrade/Badge"));
    // The gold has not changed since the start, so a refresh must not show a difference.
    Tell(UIMenu_RefreshGold);
    EXPECT_FALSE(Shows("GoldChange"));

    GameManager::Instance().AddGold(1234567);
    Tell(UIMenu_RefreshGold);
    // The difference is there almost at once, while the total is read only after two more seconds,
    // when it has finished counting up.
    Wait(0.25F);
    EXPECT_EQ(TextOf("GoldChange"), "+1,234,567");
    Shot("menu-gold");
    Wait(2);
    EXPECT_EQ(TextOf("BtnGold/Gold"), "1,234,567");
    EXPECT_TRUE(Shows("BtnUpgrade/Badge"));

    GameManager::Instance().MinusGold(67);
    Tell(UIMenu_RefreshGold);
    // The difference is taken from the previous refresh: 1,234,567 less 67 shows as -67, not as
    // the new total.
    EXPECT_EQ(TextOf("GoldChange"), "-67");
}

TEST_F(UIMenuTest, ButtonsOpenTheirPopupsButOnlyBeforeTheOpening) {
    StartInRestaurant(MakeReadyToOpen);
    // Two of the buttons lead to the same ShopPopup, so each popup must be gone before the next
    // button is tapped.
    for (const auto& [button, popup] : {std::pair{"BtnQuest", "QuestPopup"},
                                        {"BtnRanking", "RankingPopup"},
                                        {"BtnDayCount", "ReportDetailPopup"},
                                        {"BtnShop", "ShopPopup"},
                                        {"BtnGold", "ShopPopup"},
                                        {"BtnUpgrade", "UpgradePopup"}}) {
        Tap(button);
        WaitFor(popup, 1);
        Wait(2);
        driver->Back();
        WaitUntilGone(popup, 2);
    }
    Tap("BtnDay");
    Tap("BtnClose");

    Tap("BtnOpenRestaurant");
    WaitUntilOpen();
    Wait(1);
    // The same buttons opened popups before the opening; now the taps must have no effect.
    for (const char* button : {"BtnGold", "BtnDayCount", "BtnDay"}) Tap(button);
    Wait(1);
    for (const char* popup : {"ShopPopup", "ReportDetailPopup", "TodayNewsPopup"}) EXPECT_FALSE(Shows(popup)) << popup;
}

TEST_F(UIMenuTest, FingersPointWhereTheyAreToldAndNeverAtAButtonThatHasLeft) {
    StartInRestaurant();
    EXPECT_TRUE(Shows("FingerDown"));
    Tell(UIMenu_StopFingerAnimation);
    // The fields are the direction as a number, then x and y. The left finger must stand at
    // exactly that point, and the downward one must not return.
    Tell(UIMenu_PlayFingerAnimation, ToInt(eDirectionType::Left), 155.5F, 360);
    EXPECT_EQ(WaitFor("FingerLeft", 0).ScreenPosition(), (Vec2{155.5F, 360}));
    EXPECT_FALSE(Shows("FingerDown"));

    Tell(UIMenu_RefreshButtons);
    // No time passes between the refresh and the departure, so a finger that the refresh brings up
    // late would be seen after the second's wait.
    Send(eMessageReceiver::GameMain, OnClickSolvarra);
    Wait(1);
    EXPECT_FALSE(Shows("FingerDown") || Shows("FingerLeft"));
}

TEST_F(UIMenuTest, TheDayBoxMakesAShowOfTheFirstDaysAndOfSpecialDaysOnly) {
    struct Case {
        int daysAhead;
        bool special, show;
    };
    // One day ahead gets the show even without an occasion; two days ahead gets it only if that
    // day is special.
    for (const Case morning : {Case{1, false, true}, Case{2, false, false}, Case{2, true, true}}) {
        StartInRestaurant([&morning](GameManager& game) {
            for (int day = 0; day < morning.daysAhead; ++day) game.ResetRestart();
            game.SetCheckTutorial_Review();
            DayTimeData& calendar = game.dayTimeData();
            // The next day must still lie in this month, as its number is day() + 1. A failed
            // ASSERT leaves only this lambda, and the test itself runs on.
            ASSERT_LT(calendar.day(), calendar.GetTotalDay());
            // Sets tomorrow, the day the news will be about once the report is confirmed. None is
            // written too, so that a special day already in the calendar cannot cause a show.
            calendar.SetSpecialDay(calendar.day() + 1,
                                   morning.special ? eSpecialDayType::TipDay : eSpecialDayType::None);
        });
        GameManager::Instance().SetGameStatusType(eGameStatusType::Report);
        Send(eMessageReceiver::GameMain, GameMain_ShowReportPopup);
        Tap("BtnConfirm");
        WaitFor("TodayNewsPopup", 10);
        Tap("BtnClose");
        const std::string day = Format("day {0}", GameManager::Instance().dayCount());

        if (morning.show) {
            WaitFor("Day/Backdrop", 1);
            WaitUntilGone("Day/Backdrop", 5);
        } else {
            Wait(0.3F);
            EXPECT_FALSE(Shows("Day/Backdrop") || Shows("BtnSolvarra")) << day;
        }
        // After a show the box rests a second once the backdrop has faded, and the buttons follow.
        WaitFor("BtnSolvarra", morning.show ? 2 : 1);
        EXPECT_EQ(TextOf("DayName"), UIMenuDay::GetDayText()) << day;
        Wait(1.5F);
        EXPECT_FALSE(Shows("FingerDown")) << "the hints are for the first days only, not " << day;
    }
}

// Each of these messages lacks fields; the finger, for example, gets a direction and x but no y.
// No flight, finger or scaling may result, yet the 30 gold must still reach the counter.
TEST_F(UIMenuTest, APurchaseThatIsNotToldInFullOnlyCountsTheGold) {
    StartInRestaurant();
    GameManager::Instance().AddGold(30);
    Tell(UIMenu_PurchaseFoodItem, 0, 0, ToInt(eFoodCategoryType::FoodMaterial));
    Tell(UIMenu_LackOfFoodMaterial, 0, ToInt(eFoodItemType::Onion));
    Tell(UIMenu_PlayFingerAnimation, ToInt(eDirectionType::Left), 10);
    Wait(0.1F);
    EXPECT_EQ(WaitFor("GoldGroup").Scale(), Vec2(1, 1));
    EXPECT_FALSE(Shows("UseGold/Gold") || Shows("Flights") || Shows("FingerLeft"));
    Wait(2);
    EXPECT_EQ(TextOf("BtnGold/Gold"), Format("{0:n0}", GameManager::Instance().gold()));
}

TEST_F(UIMenuTest, APaymentCoinCountsTheGoldAndAnswersWithItsIndex) {
    StartInRestaurant();
    auto& coin = Instantiate<UIMenuPaymentGoldItem>(driver->Root(), "Coin");
    std::vector<int> answers;
    GameManager::Instance().AddGold(5);
    // The gold was added beforehand, so the coin only makes the menu show it. Comparing the whole
    // vector also proves that the callback came exactly once.
    coin.PlayPaymentGoldAnimation(7, {&coin, [&](int index) { answers.push_back(index); }});
    EXPECT_EQ(TextOf("GoldChange"), "+5");
    Wait(4);
    EXPECT_EQ(answers, std::vector{7});
}

}  // namespace
}  // namespace solvarra
