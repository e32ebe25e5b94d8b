/*
 * Runs the ranking popup against a fake platform that serves one page of scores for each time
 * scope. What the platform is to serve must be set before the popup opens, either alone on a bare
 * stage or from the restaurant. Rows and the player's own line are then read back as text.
 */
#include "popups/social/RankingPopup.h"

#include "engine/assets/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "services/BoardIds.h"
#include "services/PluginManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class Ranking : public GameTest {
protected:
    void OpenAlone() {
        StartStage();
        PluginManager::Instance().Init();
        Wait(1);
        PopupManager::Instance().Show<RankingPopup>();
        Wait(1);
    }

    void AddRivals() {
        // The first score is 4294967301, more than 32 bits can hold, and the first name carries a
        // colour tag that must be shown as plain text.
        constexpr std::pair<const char*, std::int64_t> kRivals[] = {
            {"<color=#FF0000>Mochi", (1LL << 32) + 5}, {"Biscuit", 12500}, {"Pepper", 1900}, {"Noodle Bar", 1400},
            {"The Very Hungry Tabby's Diner", 900},    {"Miso", 500},      {"Olive", 250},   {"Bean", 20}};
        ScorePage page;
        for (const auto& [name, score] : kRivals) {
            // The size is read before the push, so ranks start at 1: Pepper, the third, gets 3,
            // the rank expected later in the player's own line.
            page.scores.push_back({Player{name, name}, std::ssize(page.scores) + 1, score});
        }
        page.localPlayerScore = page.scores[2];
        platform.games.boards = {{std::string(board::kMain), TimeScope::AllTime, page.localPlayerScore}};
        // Today is full, the week gives no rows and no score, and all time has rank -1, score 7
        // and a single row, so anything left over from the scope shown before is noticed.
        platform.games.pages = {{TimeScope::Today, page},
                                {TimeScope::Week, {Score{Player{"me", "Pepper"}}}},
                                {TimeScope::AllTime, {Score{Player{"me", "Pepper"}, -1, 7}, {page.scores[1]}}}};
    }
};

TEST(RankingRows, TakeTheirColoursInShiftingRounds) {
    int seq = 0;
    // The rounds run 5 to 8, 1 to 7, 1 to 8 and 2 to 7, so sequence 4 gives 1 and sequence 19
    // gives 2.
    for (const int box : {5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8, 2, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(RankingPopupItem::BoxNumber(seq++), box);
    }
}

TEST_F(Ranking, ShowsEachScopesRivalsAndTrustsNoneOfTheirData) {
    AddRivals();
    OpenAlone();
    Shot("RankingRivals");
    EXPECT_EQ(TextOf("Row1/Score"), "12,500");
    EXPECT_EQ(TextOf("MyRanking/Rank"), "3");
    EXPECT_FALSE(WaitFor("Row0/Name").Get<Label>()->Request().markup);
    EXPECT_EQ(WaitFor("Row0/Grade").Get<Image>()->GetSprite()->name, "QuestPopup_RestaurantGrade_10");
    driver->Drag({0, -350}, {0, 400});
    Wait(1);
    Shot("RankingRivalsScrolled");

    Tap("BtnWeek");
    Wait(1);
    Shot("RankingWeek");
    EXPECT_FALSE(Shows("Row0"));
    EXPECT_EQ(TextOf("MyRanking/Score"), Localize("UIMenu_Ranking_NoScore"));
    Tap("BtnAllTime");
    EXPECT_EQ(TextOf("MyRanking/Rank"), "-");
    EXPECT_EQ(WaitFor("Row0").LocalPosition().y, 270);
    EXPECT_FALSE(Shows("Row1"));
}

TEST_F(Ranking, ALocalPlayerSeesANewScoreWithoutARestart) {
    StartInRestaurant();
    Tap("BtnRanking");
    Wait(1);
    Shot("RankingEmpty");
    driver->Back();

    PluginManager::Instance().ReportRanking(1250);
    Tap("BtnRanking");
    Wait(1);
    Shot("RankingLocal");
    EXPECT_EQ(TextOf("MyRanking/Score"), "1,250");
    EXPECT_EQ(TextOf("Row0/Name"), Localize("UIMenu_Ranking_MyRestaurant"));

    // Only the share sheet is there.
    EXPECT_FALSE(Shows("BtnWhatsApp"));
    Tap("BtnEtc");
    WaitUntil([&] { return platform.sharing.posts.contains(ShareTarget::Sheet); }, "the post");
    WaitUntilGone("LoadingPopup", 1);
}

TEST_F(Ranking, TheIPhoneLeavesTheShorterScopesToItsOwnScreen) {
    platform.kind = PlatformKind::IPhone;
    AddRivals();
    OpenAlone();
    Tap("BtnDay");
    WaitFor("PlainListPopup");
    // 7 is the all-time score, so the ranking popup has stayed on that scope while the day's list
    // opened elsewhere.
    EXPECT_EQ(TextOf("MyRanking/Score"), "7");
}

}  // namespace
}  // namespace solvarra
