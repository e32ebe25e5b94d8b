/*
 * Runs PluginManager against a fake platform whose accounts, boards, cloud, notifications,
 * sharing, store and consent can be set to succeed, fail or hold back their answers. Each test
 * sets up the fake, starts a stage on one kind of device and then compares what the fake received
 * with what the player sees. Answers arrive later, so Settle has to come between a request and the
 * check of its outcome. The fake outlives a stage, which lets a test start again and find what the
 * earlier run left.
 */
#include "services/PluginManager.h"

#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "framework/LocalizeManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class PlatformServices : public GameTest {
protected:
    void StartOn(PlatformKind kind) {
        // The kind is set before the stage starts, because starting already talks to the
        // platform's services.
        platform.kind = kind;
        stage = &StartStage();
        Settle();
    }
    /// Long enough for every chain of answers.
    void Settle() { Wait(0.1F); }
    static PluginManager& Plugins() { return PluginManager::Instance(); }
    // Hands over the reports and leaves the list empty, so that each call returns what came since
    // the last one.
    std::vector<std::string> Reports() { return std::exchange(platform.games.reports, {}); }

    PluginManager::OnFinishedLoadDataCallback Record() {
        // Bound to the current stage, so it has to be made after StartOn.
        return {stage, [this](eCallBackType code, const std::string& text) { loads.emplace_back(code, text); }};
    }
    std::pair<eCallBackType, std::string> Load() {
        Plugins().LoadDataFromServer(Record());
        // Reads the answer without waiting, and so relies on LoadDataFromServer answering within
        // the call.
        return loads.back();
    }

    Node* stage = nullptr;
    std::vector<std::pair<eCallBackType, std::string>> loads;
};

Score ScoreOf(const char* name, int rank, int value) {
    // The one name serves as both of the player's fields.
    return {Player{name, name}, rank, value};
}

TEST_F(PlatformServices, SignedOutNothingIsReportedAndANativeScreenSaysWhyAndTriesAgain) {
    platform.games.signInError = "no account";
    StartOn(PlatformKind::Android);
    EXPECT_TRUE(Plugins().checkConnectFail());
    Plugins().ReportRanking(5);
    Plugins().SaveDataAtServer();
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_TRUE(platform.cloud.IsEmpty());

    int closed = 0;
    // Signing in would work from here on, but the failure from the start still stands until
    // ShowRanking tries again.
    platform.games.signInError.reset();
    Plugins().ShowRanking({stage, [&] { ++closed; }});
    // With no screen to show, the caller is told at once that it has closed, so it is not left
    // waiting.
    EXPECT_EQ(closed, 1);
    Wait(1);
    EXPECT_EQ(TextOf("Desc"), Localize("SystemMessage_GooglePlayConnectionError"));
    EXPECT_TRUE(Plugins().CheckConnectServer(false));
    EXPECT_FALSE(Plugins().checkConnectFail());
}

TEST_F(PlatformServices, ScoresGoToTheBoardsOfThePlatformAndTheLanguage) {
    const auto report = [this](PlatformKind kind, const char* language) {
        platform.systemLanguage = language;
        StartOn(kind);
        Plugins().ReportRanking(7);
        Plugins().ReportRanking_DayCount();
        // Wipes the stored scores, so that the second platform starts without those of the first.
        platform.records.DeleteAll();
        return Reports();
    };
    EXPECT_THAT(report(PlatformKind::Android, "English"),
                ElementsAre("leaderboard_ranking_worldwide 7", "leaderboard_ranking_worldwide_daycount 1"));
    // One ranking goes to three boards here, by day, by week and for all time, and the day count
    // to a fourth.
    EXPECT_THAT(report(PlatformKind::IPhone, "English"),
                ElementsAre("leaderboard_ranking_daily 7", "leaderboard_ranking_weekly 7",
                            "leaderboard_ranking_alltime 7", "leaderboard_ranking_daycount 1"));

    StartOn(PlatformKind::Android);
    // Changes the language of a game that is already running, so the boards are loaded again
    // before the report.
    LocalizeManager::Instance().SetCurrLanguage(eLanguageType::Korean);
    Plugins().LoadLeaderboard();
    Plugins().ReportRanking(7);
    EXPECT_THAT(Reports(), ElementsAre("leaderboard_ranking 7"));
}

TEST_F(PlatformServices, RowsSurviveBrokenScoresAndAFailedLoad) {
    const Score mine = ScoreOf("me", 2, 50);
    platform.games.boards = {{"leaderboard_ranking_daily", TimeScope::Today, mine},
                             {"leaderboard_ranking_alltime", TimeScope::AllTime, mine}};
    platform.games.pages[TimeScope::Today] = {mine, {mine}};
    // The blank score in the middle stands for a broken row. It is logged and left out, which
    // moves the rival from index 2 to index 1.
    platform.games.pages[TimeScope::AllTime] = {mine, {mine, Score(), ScoreOf("rival", 1, 90)}};
    StartOn(PlatformKind::IPhone);
    EXPECT_THAT(driver->Log().TakeLines(),
                ElementsAre(HasSubstr("m_leaderboard_Today is null."), HasSubstr("player is null.")));
    EXPECT_EQ(Plugins().GetLeaderBoardCount(eRankingType::Day), 0);

    platform.games.loadError = "time-out";
    Plugins().LoadLeaderboard();
    Settle();
    // The load that failed must leave the rows of the earlier one in place.
    EXPECT_EQ(Plugins().GetLeaderBoardData(eRankingType::AllTime, 1)->name(), "rival");
    EXPECT_EQ(Plugins().myRankingData(eRankingType::AllTime)->score(), 50);
    EXPECT_EQ(Plugins().GetLeaderBoardData(eRankingType::AllTime, 2), nullptr);
    EXPECT_EQ(driver->Log().Take().size(), 3U);
}

TEST_F(PlatformServices, AnAchievementIsReportedByItsDescriptionUntilThePlatformHasIt) {
    platform.games.descriptions = {"grade_chick"};
    const auto report = [this] {
        StartOn(PlatformKind::Android);
        Plugins().ReportAchievement(eRestaurantGradeType::Chick);
        Plugins().ReportAchievement_Max(eQuestType::Connect);
        return Reports();
    };
    EXPECT_THAT(report(), ElementsAre("grade_chick", "Connect"));
    // The second run makes the same calls, but the platform has the grade by now. Connect has no
    // description in the list and is reported both times under its own name.
    EXPECT_THAT(report(), ElementsAre("Connect"));
}

TEST_F(PlatformServices, TheLocalBoardsForgetYesterdayAndShowAsPlainLists) {
    StartOn(PlatformKind::DevelopmentHost);
    Plugins().ReportRanking(1250);
    // A lower score after a higher one: the week's board below must still lead with 1250.
    Plugins().ReportRanking(900);
    Plugins().ReportRanking_DayCount();
    Plugins().ReportAchievement(eRestaurantGradeType::Chick);

    // From a Saturday to the Sunday.
    platform.clock.Advance(TimeSpan::FromDays(1));
    // Starts again after the clock has moved, so the boards are read as of the new day. The daily
    // one is empty, and the weekly one keeps the score.
    StartOn(PlatformKind::DevelopmentHost);
    EXPECT_EQ(Plugins().GetLeaderBoardCount(eRankingType::Day), 0);
    EXPECT_EQ(Plugins().GetLeaderBoardData(eRankingType::Week, 0)->score(), 1250);

    int closed = 0;
    Plugins().ShowRanking({stage, [&] { ++closed; }});
    Wait(1);
    Shot("PlainScores");
    // The flag holds for as long as the list covers the game, and drops once it has closed.
    EXPECT_TRUE(Plugins().checkShowOtherAD());
    driver->Back();
    WaitUntil([&] { return closed == 1; }, "the list to close");
    EXPECT_FALSE(Plugins().checkShowOtherAD());

    Plugins().ShowAchievement();
    Wait(1);
    Shot("PlainAchievements");
    EXPECT_EQ(TextOf("Name"), GameManager::GetRestaurantGradeName(eRestaurantGradeType::Chick));
}

TEST_F(PlatformServices, TheCloudAnswersFromItsLastSynchronisation) {
    // Holds back the answers during the start. Otherwise the first one would have come before the
    // callback below is set.
    platform.answersHeld = true;
    StartOn(PlatformKind::IPhone);
    Plugins().SetFirstConnectLoadDataCallback(Record());
    platform.answersHeld = false;
    Settle();
    EXPECT_THAT(loads, ElementsAre(Pair(eCallBackType::Success, "")));
    EXPECT_EQ(Load().first, eCallBackType::LoadDataNotExist);

    platform.cloudStore.failing = true;
    Plugins().SaveDataAtServer();
    Settle();
    platform.cloudStore.failing = false;
    // The store works again, yet this load still answers with the synchronisation that failed.
    // After a pause the next one brings the data.
    EXPECT_EQ(Load().first, eCallBackType::LoadDataFail);
    Settle();
    EXPECT_EQ(GameManager::GetDesData(Load().second), GameManager::Instance().GetPlainSaveData());
    // One answer to the first connection and three to the calls of Load, with none given twice.
    EXPECT_EQ(loads.size(), 4U);
}

TEST_F(PlatformServices, RemindersAreScheduledOnAPhoneOnceThePlayerAllowsThem) {
    platform.clock = ManualClock(DateTime::From({2025, 3, 1, 23}).value());
    platform.notifications.permission = NotificationPermission::NotDetermined;
    StartOn(PlatformKind::DevelopmentHost);
    GameManager::Instance().SetTutorialType(eTutorialType::AllFinish);
    GameManager::Instance().StartFreeGoldTime();
    // The next StartOn begins a new game from the files, so the finished tutorial and the free
    // gold time have to be saved first.
    GameManager::Instance().SaveData_ToLocal();
    Plugins().SettingPushNotification();
    EXPECT_EQ(platform.notifications.requests, 0);
    EXPECT_THAT(platform.notifications.scheduled, IsEmpty());

    StartOn(PlatformKind::Android);
    // The start itself asks for permission, with no further call from here.
    EXPECT_EQ(platform.notifications.requests, 1);
    // Seconds from 23:00: 48600 leads to 12:30 the next day, 70200 to 18:30, 3600 to midnight and
    // 900 to 23:15.
    EXPECT_THAT(platform.notifications.scheduled,
                ElementsAre(Pair("push01", 48600), Pair("push02", 70200), Pair("push03", 3600), Pair("push04", 900)));

    platform.clock.Advance(TimeSpan{48600});
    Plugins().SettingPushNotification();
    // It is 12:30 now, so push01 is due at once, push02 is 6 hours away and push03 11.5 hours, at
    // the next midnight. The time of push04 has passed, and it is not scheduled again.
    EXPECT_THAT(platform.notifications.scheduled,
                ElementsAre(Pair("push01", 0), Pair("push02", 21600), Pair("push03", 41400)));
}

TEST_F(PlatformServices, EachAppGetsItsOwnPostAndAMissingOneAMessage) {
    StartOn(PlatformKind::IPhone);
    Plugins().storeListing().iPhoneLink = "link";
    platform.sharing.installed = {ShareTarget::WhatsApp, ShareTarget::Instagram, ShareTarget::Twitter};
    const Bitmap picture{2, 2, std::vector<std::uint32_t>(4, 0xFF336699)};
    for (const ShareTarget target : platform.sharing.installed) Plugins().Share(target, picture);
    // A reference, so the posts shared further down are seen through it as well.
    auto& posts = platform.sharing.posts;
    EXPECT_EQ(posts[ShareTarget::WhatsApp].text, Localize("AppName"));
    EXPECT_EQ(posts[ShareTarget::Twitter].text, Localize("AppMarketing05"));
    EXPECT_EQ(posts[ShareTarget::Instagram].link, "link");
    // These two bytes open every JPEG file.
    EXPECT_TRUE(posts[ShareTarget::Instagram].jpeg.starts_with("\xFF\xD8"));
    Plugins().storeListing() = {};
    Plugins().Share(ShareTarget::WhatsApp, picture);
    EXPECT_EQ(posts[ShareTarget::WhatsApp].link, std::nullopt) << "no empty link";

    platform.sharing.error = "refused";
    Plugins().Share(ShareTarget::Twitter, picture);
    // This target is not among the installed ones, so it ends in the message and not in the log,
    // which holds the refusal alone.
    Plugins().Share(ShareTarget::FaceBook, picture);
    Wait(1);
    EXPECT_THAT(driver->Log().TakeLines(), ElementsAre(HasSubstr("OnFinishedShareTwitter - error: refused")));
    EXPECT_EQ(TextOf("Desc"), Localize("SystemMessage_AppNotExist"));
}

TEST_F(PlatformServices, AReviewFallsBackOnTheStorePageAndThatOnAMessage) {
    StartOn(PlatformKind::IPhone);
    Plugins().storeListing() = {.androidPackage = "package", .iPhoneAppId = "42"};
    // When the store may ask, it shows its own review. When it may not, the app's page opens
    // instead.
    for (const bool mayAsk : {true, false}) {
        platform.appStore.mayAsk = mayAsk;
        Plugins().RequestAppReivew();
    }
    EXPECT_EQ(platform.appStore.reviews, 1);
    EXPECT_THAT(platform.appStore.pages, ElementsAre("42"));

    // Switches the kind without a new start, so the page is chosen by the kind at the moment of
    // the call. It opens as a link made from the package, and with an empty listing no link is
    // opened and the message shows.
    platform.kind = PlatformKind::DevelopmentHost;
    Plugins().OpenAppStorePage();
    Plugins().storeListing() = {};
    Plugins().OpenAppStorePage();
    Wait(1);
    EXPECT_THAT(platform.openedUrls, ElementsAre("market://details?id=package"));
    EXPECT_EQ(TextOf("Desc"), Localize("SystemMessage_LinkNotAvailable"));
    EXPECT_FALSE(Plugins().checkShowOtherAD());
}

TEST_F(PlatformServices, AConsentErrorEndsTheChain) {
    StartOn(PlatformKind::Android);
    Plugins().RequestConsent();
    Settle();
    EXPECT_EQ(platform.consent.requests, 2);

    platform.consent.error = "offline";
    Plugins().RequestConsent();
    Settle();
    // The count runs on from 2: the request that fails adds one and no further step follows it.
    EXPECT_EQ(platform.consent.requests, 3);
    EXPECT_THAT(driver->Log().TakeLines(), ElementsAre(HasSubstr("offline")));
}

}  // namespace
}  // namespace solvarra
