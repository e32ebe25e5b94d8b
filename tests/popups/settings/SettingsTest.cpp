/*
 * Works through the settings popup and what it leads to: switches, language, backup, reminders,
 * links and sharing. The fixture opens it either from the title with a saved game of 500 gold or
 * alone on a stage with chosen links. Stores, notifications, sharing and opened addresses are read
 * back from the platform object, so a test can compare what was kept or sent with what was tapped.
 * Language changes and restored backups end in a scene reload, which is recognised by the old
 * scene's node dying. A parameterised fixture checks the layout for different sets of links.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/settings/LoadDataPopup.h"
#include "popups/settings/OptionPopup.h"
#include "progression/report/RestaurantGradeUpgradePopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Settings : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    // Hands out a reference, so that a test can replace the links in place.
    static MakerLinks& Links() { return PluginManager::Instance().makerLinks(); }

    void OpenFromTitle() {
        SaveGame([](GameManager& game) { game.savedGame().gold = 500; });
        Start();
        Tap("BtnOption");
        WaitFor("OptionPopup/Group/CloseHint");
    }

    /// With the addresses that `links` gives, which the popup lays itself out for.
    void OpenAlone(MakerLinks links = {}, StoreListing store = {}) {
        SaveGame();
        StartStage();
        PluginManager::Instance().Init();
        // The links are replaced after Init and before Show. Later would be too late, because the
        // popup arranges its entries when it opens.
        Links() = std::move(links);
        PluginManager::Instance().storeListing() = std::move(store);
        PopupManager::Instance().Show<OptionPopup>();
        WaitFor("CloseText");
    }

    /// Reads the message that comes, and closes it.
    std::string TakeMessage() {
        WaitFor("Message/Desc");
        // The text is copied before the tap, as the label goes away with its popup. Waiting for
        // the popup to be gone keeps the next call from reading this message again.
        const std::string text = TextOf("Message/Desc");
        Tap("BtnConfirm");
        WaitUntilGone("CommonPopup");
        return text;
    }

    void SetBackup(const std::string& text) { platform.cloudStore.Set("SolvarraRestaurantSaveData", text); }

    /// Backs this game up as it would be with that much gold.
    void SetBackupWithGold(int gold) {
        // The gold is swapped only while the save text is made. With 500 in the game and 123456
        // asked for, the copy holds 123456 and the running game has 500 again afterwards.
        const int real = std::exchange(Game().savedGame().gold, gold);
        SetBackup(Game().GetSaveData());
        Game().savedGame().gold = real;
    }

    /// Every text of the message on top, its button's too, is the language's own, in the language's font.
    void ExpectMessageInOneLanguage(eLanguageType language, std::string_view key) {
        EXPECT_EQ(LocalizeManager::Instance().textsLanguage(), language);
        EXPECT_EQ(TextOf("Message/Desc"), Localize(key));
        EXPECT_EQ(TextOf("CommonPopup/Group/Panel/BtnConfirm/Label"), Localize("Confirm"));
        for (const Node* node : driver->VisibleNodes()) {
            const Label* label = node->Get<Label>();
            if (label && node->Path().find("/CommonPopup/") != std::string::npos) {
                // Looks at all visible labels inside the message, so a label that kept the font of
                // another language is found, wherever it is.
                EXPECT_EQ(label->Request().font, GameManager::GetFont()) << node->Path();
            }
        }
    }

    void ConfirmAndComeBack() {
        // The weak pointer becomes empty when the node is destroyed, which tells the old scene
        // from a new one with a popup of the same name. It must still be set after a second,
        // because only the tap on the button may start the reload.
        const Weak<Node> oldScene = &WaitFor("OptionPopup");
        Wait(1);
        EXPECT_TRUE(oldScene.Get()) << "the scene was reloaded under the message";
        Tap("BtnConfirm");
        WaitUntil([&] { return !oldScene.Get(); }, "the reload");
        EnterRestaurant();
    }
};

TEST_F(Settings, TheSwitchesWorkAtOnceAndAreKeptWithoutTheRestOfTheGame) {
    OpenFromTitle();
    Shot("Settings");
    // The save as it stood before any switch was touched. The test changes three values in this
    // text and expects the store to match it to the letter, so the 1000 gold added next must not
    // be in there.
    std::string expected = GameManager::GetDesData(platform.store.Get("SaveData"));
    // As if it had been earned since the last save point.
    Game().AddGold(1000);
    Tap("BtnVibration");
    // Drops the sounds heard so far, so that the check below covers the taps on the two sound
    // switches alone.
    driver->TakeSounds();
    Tap("BtnSound");
    Tap("BtnSoundEffect");
    EXPECT_THAT(driver->TakeSounds(), IsEmpty());
    EXPECT_FALSE(Game().vibration() || Game().sound() || Game().soundEffect());
    for (const char* key : {"sound", "soundEffect", "vibration"}) {
        const std::string on = Format("\"{0}\":\"true\"", key);
        // The pattern is written without spaces and so needs a compact save on one line. If a key
        // weren't found, replace would get npos and throw std::out_of_range.
        ASSERT_EQ(std::ranges::count(expected, '\n'), 0);
        expected.replace(expected.find(on), on.size(), Format("\"{0}\":\"false\"", key));
    }
    EXPECT_EQ(GameManager::GetDesData(platform.store.Get("SaveData")), expected);
    Wait(1);
    Shot("SettingsOff");
}

TEST_F(Settings, EveryChoiceIsKeptHoweverTheGameEnds) {
    // One way for the game to end, with the name used in failure messages.
    struct Ending {
        const char* name;
        std::function<void()> end;
        /// The first step of the tutorial holds the back key at the title, so a new game has no exit question there.
        bool asksFirst = false;
    };
    const Ending endings[] = {
        {"the exit question",
         [&] {
             Wait(1);
             driver->Back();
             Tap("BtnConfirm");
             EXPECT_TRUE(platform.QuitRequested());
         },
         true},
        // As the window does.
        {"the close button", [&] { platform.Quit(); }},
        {"a kill", [] {}},
    };
    // Flips the four switches, picks German and returns once the title is back after the reload.
    // The old scene is remembered before the confirming tap, since afterwards it may already be
    // gone.
    const auto chooseEverything = [&] {
        Tap("BtnOption");
        WaitFor("OptionPopup/Group/CloseHint");
        for (const char* name : {"BtnSound", "BtnSoundEffect", "BtnVibration", "BtnNotification"}) Tap(name);
        Tap("BtnLanguage");
        driver->Drag({0, 0}, {0, -400});
        Tap("German/Btn");
        const Weak<Node> oldScene = &WaitFor("OptionPopup");
        Tap("BtnConfirm");
        WaitUntil([&] { return !oldScene.Get(); }, "the reload");
        WaitFor("BtnStart");
    };
    const auto expectChosen = [&] {
        EXPECT_FALSE(Game().sound() || Game().soundEffect() || Game().vibration());
        // Notifications start switched off in this test, unlike the other three, so the same
        // single tap turns them on.
        EXPECT_TRUE(Game().pushPermission() && Game().push());
        EXPECT_EQ(LocalizeManager::Instance().currLanguage(), eLanguageType::German);
    };

    for (const bool hasSave : {false, true}) {
        for (const Ending& ending : endings) {
            // Leaves five runs: two ways to end a new game and three for a saved one.
            if (ending.asksFirst && !hasSave) continue;
            SCOPED_TRACE(Format("{0}, {1}", hasSave ? "a saved game" : "a new game", ending.name));
            // Settings kept by the run before would otherwise make this one pass without having
            // saved anything.
            platform.store.DeleteAll();
            if (hasSave) SaveGame([](GameManager& game) { game.savedGame().gold = 500; });
            Start();
            // Read before the unsaved 1000 is added, so this is the balance that must come back
            // after the restart.
            const int gold = Game().gold();
            // As if it had been earned since the last save point, which a setting does not make.
            Game().AddGold(1000);
            chooseEverything();
            // For the kill this does nothing at all, so the choices have to be in the store
            // already.
            ending.end();

            Start();
            WaitFor("BtnStart");
            expectChosen();
            EXPECT_EQ(Game().gold(), gold);
            // Keeping the settings of a new game must not make it look like one that has finished
            // its tutorial.
            EXPECT_EQ(Game().IsTutorialFinished(), hasSave);
        }
    }

    // A new game keeps its settings in a record of their own. Its first day is saved with them, and from then on the
    // save alone keeps them.
    platform.store.DeleteAll();
    Start();
    chooseEverything();
    // Checked first, so that its absence at the end means it was removed and not that it was never
    // written.
    EXPECT_TRUE(platform.store.Values().contains("Settings"));
    ASSERT_TRUE(driver->GetRobot().PlayDay()) << driver->GetRobot().Whereabouts();
    ASSERT_TRUE(Game().IsTutorialFinished());
    Start();
    WaitFor("BtnStart");
    expectChosen();
    EXPECT_FALSE(platform.store.Values().contains("Settings")) << "the settings' own record is kept beside the save";
}

TEST_F(Settings, RemindersThatAreSwitchedOffStayOff) {
    platform.kind = PlatformKind::Android;
    OpenAlone();
    // The second round shows that reminders can be switched on again after they were off.
    for (int round = 0; round < 2; ++round) {
        Tap("BtnNotification");
        EXPECT_EQ(platform.notifications.scheduled.count("push01"), 1U);
        Tap("BtnNotification");
        // As at the end of a day.
        PluginManager::Instance().SettingPushNotification();
        // The call at the end of a day schedules reminders by itself, so it has to respect the
        // switch.
        EXPECT_THAT(platform.notifications.scheduled, IsEmpty());
    }
}

TEST_F(Settings, TheReminderSwitchSaysWhetherRemindersCome) {
    platform.kind = PlatformKind::Android;
    platform.notifications.permission = NotificationPermission::NotDetermined;
    const auto openSettings = [&] {
        Tap("BtnOption");
        WaitFor("OptionPopup/Group/CloseHint");
    };
    // Judges by the picture the player sees and not by the stored setting.
    const auto switchedOn = [&] {
        return WaitFor("BtnNotification/Icon").Get<Image>()->GetSprite()->name == "IconNotificationOn";
    };

    // A new game, which asks for the permission only once its tutorial is over.
    Start();
    openSettings();
    // Two taps turn the switch on and off again, so the player has clearly declined before the
    // tutorial ends.
    Tap("BtnNotification");
    Tap("BtnNotification");
    EXPECT_FALSE(switchedOn());
    driver->Back();
    WaitUntilGone("OptionPopup");
    ASSERT_TRUE(driver->GetRobot().PlayDay()) << driver->GetRobot().Whereabouts();
    ASSERT_TRUE(Game().IsTutorialFinished());

    Start();
    openSettings();
    Shot("SettingsAfterTheTutorial");
    // Exactly one request over the whole test, and the switch still shows off after it. A reminder
    // is scheduled only when the player taps the switch again.
    EXPECT_EQ(platform.notifications.requests, 1);
    EXPECT_FALSE(switchedOn());
    EXPECT_THAT(platform.notifications.scheduled, IsEmpty());
    Tap("BtnNotification");
    EXPECT_TRUE(switchedOn());
    EXPECT_EQ(platform.notifications.scheduled.count("push01"), 1U);
}

TEST_F(Settings, OffersOnlyTheAddressesItWasGiven) {
    // With a blog as the only link, the entries and buttons for the other addresses must all be
    // missing.
    OpenAlone({.blog = "blog"});
    // Nor the page of other games, which would be empty.
    for (const char* absent : {"BtnRating", "BtnTermsOfUse", "BtnFaceBook", "BtnMail", "BtnPelloran"}) {
        EXPECT_FALSE(Shows(absent)) << absent;
    }
    Tap("BtnBlog");
    EXPECT_THAT(platform.openedUrls, ElementsAre("blog"));

    platform.consent.privacyOptions = PrivacyOptions::Required;
    Tap("BtnUpdatePrivacy");
    Wait(1);
    EXPECT_EQ(TextOf("BtnUpdatePrivacy/Label"), "Privacy options: on");
    Shot("SettingsWithABlogAlone");
    driver->Back();
    WaitUntilGone("OptionPopup");

    // One game is enough, and so is the maker's page alone.
    for (MakerLinks links :
         {MakerLinks{.otherGames = {{"Second", "", {"second"}}}}, MakerLinks{.storePage = "maker"}}) {
        // Each round starts a fresh stage, so the second set of links isn't mixed with the first.
        OpenAlone(links);
        Tap("BtnPelloran");
        Tap("BtnEntry0");
        EXPECT_FALSE(Shows("BtnEntry1"));
        driver->Back();
        WaitUntilGone("PelloranPopup");
    }
    // The platform collects addresses over the whole test, which is why the blog from the start
    // leads the list.
    EXPECT_THAT(platform.openedUrls, ElementsAre("blog", "second", "maker"));
}

TEST_F(Settings, PlayersInKoreanGetTheirOwnAddressesWhereThereAreAny) {
    OpenAlone({.supportMail = {"mail", "mail-kr"},
               .storePage = "maker",
               .otherGames = {{"First ((game))", "Icon/IconCow", {"first", "first-kr"}}, {"Second", "", {"second"}}}});
    Tap("BtnPelloran");
    Tap("BtnEntry0");
    Wait(1);
    Shot("OtherGames");
    LocalizeManager::Instance().SetCurrLanguage(eLanguageType::Korean);
    // The language changes while the page is open, so the address is chosen at the tap. The first
    // game now gives first-kr, while the second game and the maker's page have no Korean address
    // and fall back to the common one.
    for (const char* entry : {"BtnEntry0", "BtnEntry1", "BtnEntry2"}) Tap(entry);
    EXPECT_THAT(platform.openedUrls, ElementsAre("first", "first-kr", "second", "maker"));

    driver->Back();
    Tap("BtnMail");
    // The mail address is shown in a message, set apart by an empty line, and it is the Korean
    // one.
    EXPECT_THAT(TakeMessage(), EndsWith("\n\nmail-kr"));
}

TEST_F(Settings, APhoneOffersEverySwitchAndShareApp) {
    platform.kind = PlatformKind::Android;
    platform.sharing.installed = {ShareTarget::FaceBook, ShareTarget::Twitter, ShareTarget::Instagram,
                                  ShareTarget::WhatsApp, ShareTarget::Sheet};
    const auto expectEveryApp = [&](std::string_view bar) {
        // Five buttons, 128 apart and centred, stand at -256, -128, 0, 128 and 256, one unit of
        // rounding allowed.
        float x = -2 * 128;
        for (const char* app : {"BtnFaceBook", "BtnTwitter", "BtnInstagram", "BtnWhatsApp", "BtnEtc"}) {
            EXPECT_NEAR(WaitFor(Format("{0}/{1}", bar, app)).ScreenPosition().x, x, 1) << bar << ' ' << app;
            x += 128;
        }
    };
    for (const eLanguageType language : {eLanguageType::English, eLanguageType::German, eLanguageType::Thai,
                                         eLanguageType::Arabic, eLanguageType::Korean}) {
        SCOPED_TRACE(EnumName(language));
        // Starts over for every language, with the language set while the game is prepared, so
        // that the popups are built in it.
        StartInRestaurant([language](GameManager&) { LocalizeManager::Instance().SetCurrLanguage(language); });
        PopupManager::Instance().Show<OptionPopup>();
        WaitFor("OptionPopup/Group/CloseHint");
        Shot(Format("phone-settings-{0}", language));
        for (const char* name : {"BtnSound", "BtnSoundEffect", "BtnVibration", "BtnNotification", "BtnUpdatePrivacy"}) {
            EXPECT_TRUE(Shows(name)) << name;
        }
        // The vibration switch stands in the row below, 114 lower than the sound switch.
        EXPECT_NEAR(WaitFor("Toggles/BtnVibration").ScreenPosition().y,
                    WaitFor("Toggles/BtnSound").ScreenPosition().y - 114, 1);
        driver->Back();
        WaitUntilGone("OptionPopup");

        Tap("BtnRanking");
        WaitFor("RankingPopup/Group/CloseHint");
        Wait(1);
        Shot(Format("phone-ranking-{0}", language));
        expectEveryApp("RankingPopup/Group/ShareBar");
        Tap("BtnWhatsApp");
        // The post is made some time after the tap. The waiting popup must then be gone before the
        // back key can reach the ranking.
        WaitUntil([&] { return platform.sharing.posts.contains(ShareTarget::WhatsApp); }, "the post");
        WaitUntilGone("LoadingPopup", 1);
        driver->Back();
        WaitUntilGone("RankingPopup");

        PopupManager::Instance().Show<RestaurantGradeUpgradePopup>()->Init(eRestaurantGradeType::Chick);
        Wait(1.5F);
        Shot(Format("phone-gradeup-{0}", language));
        expectEveryApp("RestaurantGradeUpgradePopup/Group/ShareBar");
        driver->Back();
        WaitUntilGone("RestaurantGradeUpgradePopup");
    }
}

// One set of links with the layout expected from it. The entries are listed from top to bottom and
// the buttons from left to right, because the test takes the first and last of each as the outer
// ones. There must be at least one entry.
struct Offer {
    std::string_view picture;
    MakerLinks links;
    StoreListing store;
    std::vector<std::string_view> entries;
    std::vector<std::string_view> buttons;
};

// The fixture already brings its test base class through GameTest, so only the parameter interface
// is added here.
class SettingsOffer : public Settings, public testing::WithParamInterface<Offer> {};

TEST_P(SettingsOffer, LeavesOutWhatHasNoAddressAndClosesUp) {
    constexpr float kPitch = 100;
    constexpr float kBottomMargin = 46;
    const Offer& offer = GetParam();
    OpenAlone(offer.links, offer.store);
    Wait(1);
    Shot(offer.picture);

    for (const char* entry : {"Language", "LoadData", "Rating", "Pelloran", "TermsOfUse", "UpdatePrivacy"}) {
        // Holds in both directions: a listed entry must show, and an unlisted one must not.
        EXPECT_EQ(Shows(Format("Entries/Btn{0}", entry)), std::ranges::count(offer.entries, entry) == 1) << entry;
    }
    float y = WaitFor(Format("Entries/Btn{0}", offer.entries.front())).ScreenPosition().y;
    for (const std::string_view entry : offer.entries) {
        // Entries follow each other 100 apart with no gap for those left out. In the bare set the
        // privacy entry comes third, 200 below the language, though three entries between them are
        // missing.
        EXPECT_EQ(WaitFor(Format("Entries/Btn{0}", entry)).ScreenPosition().y, y) << entry;
        y -= kPitch;
    }
    // Positions are the middles of nodes and y grows upwards, so the lower edge is half a height
    // less.
    const auto bottomOf = [](const Node& node) { return node.ScreenPosition().y - node.Size().y / 2; };
    // The lowest thing in the panel: the last entry, or the row of link buttons when there is one.
    // The margin below is measured from it.
    const Node* last = &WaitFor(Format("Entries/Btn{0}", offer.entries.back()));
    if (offer.buttons.empty()) {
        EXPECT_FALSE(Shows("Panel/Links"));
    } else {
        last = &WaitFor("Panel/Links");
        const float left = WaitFor(Format("Links/{0}", offer.buttons.front())).ScreenPosition().x;
        const float right = WaitFor(Format("Links/{0}", offer.buttons.back())).ScreenPosition().x;
        EXPECT_FLOAT_EQ(left, -right) << "the buttons stand in the middle";
        // Counts one caption for each button expected, so a caption left over from a hidden button
        // would be noticed.
        EXPECT_EQ(std::ranges::count_if(driver->VisibleNodes(),
                                        [](const Node* node) { return PathEndsWith(*node, "Links/Caption"); }),
                  std::ssize(offer.buttons));
    }
    EXPECT_NEAR(bottomOf(*last) - bottomOf(WaitFor("OptionPopup/Group/Panel")), kBottomMargin, 1) << "no hole below";
}

// The second set gets its Pelloran entry from the store page alone and the third from a game
// alone, with no store page. The third gives its links by position, so it depends on the order of
// the fields in MakerLinks.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SettingsOffer,
    testing::Values(Offer{"settings-bare", {}, {}, {"Language", "LoadData", "UpdatePrivacy"}, {}},
                    Offer{"settings-some",
                          {.termsOfUse = "terms", .blog = "blog", .supportMail = {"mail"}, .storePage = "maker"},
                          {.androidPackage = "package"},
                          {"Language", "LoadData", "Rating", "Pelloran", "TermsOfUse", "UpdatePrivacy"},
                          {"BtnBlog", "BtnMail"}},
                    Offer{"settings-full",
                          {"terms", "facebook", "twitter", "instagram", "blog", {"mail"}, {}, {{"Game", "", {"game"}}}},
                          {.androidPackage = "package"},
                          {"Language", "LoadData", "Rating", "Pelloran", "TermsOfUse", "UpdatePrivacy"},
                          {"BtnFaceBook", "BtnTwitter", "BtnInstagram", "BtnBlog", "BtnMail"}}),
    [](const testing::TestParamInfo<Offer>& param) {
        // Names each case by the part after the dash, such as bare for settings-bare, since
        // GoogleTest doesn't accept a dash in a test name.
        return std::string(param.param.picture.substr(param.param.picture.find('-') + 1));
    });

TEST_F(Settings, ABackupThatIsMissingBrokenOrBehindChangesNothing) {
    OpenFromTitle();
    const auto answer = [&] {
        Tap("BtnLoadData");
        return TakeMessage();
    };
    // No backup has been stored yet, which has a message of its own.
    EXPECT_EQ(answer(), Localize("SystemMessage_GooglePlayLoadFromServerFail"));

    const std::string before = Game().GetPlainSaveData();
    const std::string whole = Game().GetSaveData();
    // Half a save can't be read. The game's own data is compared before and after, so a partial
    // load would be seen.
    SetBackup(whole.substr(0, whole.size() / 2));
    EXPECT_EQ(answer(), Localize("SystemMessage_LoadDataFail"));
    EXPECT_EQ(Game().GetPlainSaveData(), before);
    driver->Log().Take();

    // The game holds 500, so a copy with 499 is behind and one with 500 is level. Neither counts
    // as ahead, and both get the same answer.
    for (const int gold : {499, 500}) {
        SetBackupWithGold(gold);
        EXPECT_EQ(answer(), Localize("Option_LoadData_LastestData"));
    }
}

TEST_F(Settings, ABackupThatIsAheadIsRestoredOnlyOnRequest) {
    OpenFromTitle();
    SetBackupWithGold(123456);
    Tap("BtnLoadData");
    Tap("BtnCancel");
    WaitUntilGone("LoadDataPopup");
    // Refusing the backup leaves the running game as it was.
    EXPECT_EQ(Game().gold(), 500);

    Tap("BtnLoadData");
    WaitFor("LoadDataPopup");
    Wait(1);
    Shot("Backup");
    EXPECT_EQ(TextOf("Current/Gold"), "500");
    EXPECT_EQ(TextOf("Backup/Gold"), "123456");
    Tap("BtnApply");
    ConfirmAndComeBack();
    // A further start reads the store again, so the restored gold must have been saved and not
    // only loaded.
    Start();
    EnterRestaurant();
    EXPECT_EQ(Game().gold(), 123456);
}

TEST_F(Settings, EscapeOverTheBackupQuestionClosesNeitherItNorTheSettingsUnderIt) {
    OpenFromTitle();
    SetBackupWithGold(123456);
    Tap("BtnLoadData");
    WaitFor("LoadDataPopup");
    Wait(1);
    driver->Back();
    Wait(1);
    Shot("BackupFound_AfterEscape");
    // The question must be answered by a button. The back key may neither close it nor pass
    // through to the popup below.
    EXPECT_TRUE(Shows("LoadDataPopup"));
    EXPECT_TRUE(Shows("OptionPopup")) << "the settings closed unseen under the question";

    Tap("BtnCancel");
    WaitUntilGone("LoadDataPopup");
    Wait(1);
    Shot("BackupFound_Cancelled");
    EXPECT_TRUE(Shows("OptionPopup"));
    // With the question gone, the same key must work on the settings again.
    driver->Back();
    WaitUntilGone("OptionPopup");
    EXPECT_TRUE(Shows("BtnStart"));
    EXPECT_EQ(Game().gold(), 500);
}

TEST_F(Settings, EscapeWhileTheBackupIsAwaitedClosesNothingUnderTheWait) {
    OpenFromTitle();
    SetBackupWithGold(123456);
    Tap("BtnLoadData");
    WaitFor("LoadingPopup");
    Wait(0.2F);
    // Pressed while the answer is still awaited. The list below names the popups from bottom to
    // top and must hold both, and the question must still arrive afterwards.
    driver->Back();
    Wait(0.1F);
    // The extra brackets keep the preprocessor from taking the comma in the list as one between
    // macro arguments.
    EXPECT_EQ(Popups(), (std::vector<std::string>{"OptionPopup", "LoadingPopup"}));
    WaitFor("LoadDataPopup");
    Wait(1);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"OptionPopup", "LoadDataPopup"}));

    Tap("BtnCancel");
    WaitUntilGone("LoadDataPopup");
    EXPECT_EQ(Popups(), std::vector<std::string>{"OptionPopup"});
    driver->Back();
    WaitUntilGone("OptionPopup");
    EXPECT_TRUE(Shows("BtnStart"));
}

TEST_F(Settings, TheBackupQuestionIgnoresTheBackKeyAndAnswersOnce) {
    StartStage();
    int applied = 0;
    int closed = 0;
    auto& question = *PopupManager::Instance().Show<LoadDataPopup>();
    question.Init(123, 4);
    question.SetOnClickApplyCallback({&question, [&] { ++applied; }});
    question.SetCloseCallback({&question, [&] { ++closed; }});
    Wait(1);
    driver->Back();
    Wait(1);
    EXPECT_TRUE(Shows("LoadDataPopup"));
    EXPECT_EQ(TextOf("Backup/Gold"), "123");

    Tap("BtnApply");
    // Called directly, as if a second tap came while the popup was already closing. The counts
    // below must both stay at one.
    question.OnClickApply();
    WaitUntilGone("LoadDataPopup");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(Settings, ANewLanguageComesBackThroughAReloadWithTheGameIntact) {
    OpenFromTitle();
    LocalizeManager& texts = LocalizeManager::Instance();
    const eLanguageType from = eLanguageType::English;
    const eLanguageType to = eLanguageType::German;
    texts.SetCurrLanguage(from);

    Tap("BtnLanguage");
    Wait(1);
    Shot("Languages");
    // Choosing the language already in use must do nothing, so no message may appear.
    Tap(Format("{0}/Btn", from));
    EXPECT_FALSE(Shows("CommonPopup"));
    // German lies further down the list and has to be scrolled into reach first.
    driver->Drag({0, 0}, {0, -400});
    Tap(Format("{0}/Btn", to));
    WaitFor("Message/Desc");
    EXPECT_EQ(TextOf("Message/Desc"), Localize("OptionPopup_Language_CompleteAndReload"));
    ConfirmAndComeBack();

    EXPECT_EQ(texts.currLanguage(), to);
    EXPECT_EQ(Game().gold(), 500);
    EXPECT_EQ(Game().dayCount(), 2);
    Tap("BtnRanking");
    Wait(1);
    // Localize is called after the change, so the expected text is the German one and the ranking
    // must have been drawn with it.
    EXPECT_EQ(TextOf("MyRanking/Score"), Localize("UIMenu_Ranking_NoScore"));
}

TEST_F(Settings, TheMessageAfterANewLanguageSpeaksOnlyThatLanguage) {
    for (const eLanguageType to :
         {eLanguageType::Arabic, eLanguageType::Persian, eLanguageType::Hebrew, eLanguageType::German}) {
        SCOPED_TRACE(EnumName(to));
        // Without this the language chosen in the round before would be loaded, and the message
        // would no longer be preceded by an English one.
        platform.store.DeleteAll();
        OpenFromTitle();
        ASSERT_EQ(LocalizeManager::Instance().currLanguage(), eLanguageType::English);
        // A message that was said before in the old language waits in the pool for the next.
        Tap("BtnLoadData");
        TakeMessage();

        Tap("BtnLanguage");
        Wait(1);
        const Rect list = WaitFor("Well/List").ScreenRect();
        // Scrolls until the button is at least 100 above the lower edge of the list, where a tap
        // can reach it. Its place is known even while it is out of view.
        while (WaitFor(Format("{0}/Btn", to)).ScreenPosition().y < list.min.y + 100) {
            driver->Drag({0, -300}, {0, 100});
            Wait(1);
        }
        Tap(Format("{0}/Btn", to));
        WaitFor("Message/Desc");
        Wait(1);
        Shot(Format("LanguageChanged_{0}", to));
        // The message comes before the reload, yet its text, button and font must already be those
        // of the new language.
        ExpectMessageInOneLanguage(to, "OptionPopup_Language_CompleteAndReload");
    }
}

TEST_F(Settings, ARestoredBackupIsToldInTheOldLanguageAndSpeaksItsOwnAfterTheReload) {
    OpenFromTitle();
    LocalizeManager& texts = LocalizeManager::Instance();
    // The language is changed only while the copy is made, so the backup says Arabic while the
    // game goes on in English.
    texts.SetCurrLanguage(eLanguageType::Arabic);
    SetBackupWithGold(123456);
    texts.SetCurrLanguage(eLanguageType::English);

    Tap("BtnLoadData");
    Tap("BtnApply");
    WaitFor("Message/Desc");
    Wait(1);
    Shot("Restored_ToldInEnglish");
    // Restoring has already been confirmed, but until the reload the player is told so in English.
    ExpectMessageInOneLanguage(eLanguageType::English, "Option_LoadData_CompleteAndReload");
    ConfirmAndComeBack();
    EXPECT_EQ(texts.textsLanguage(), eLanguageType::Arabic);
    EXPECT_EQ(Game().gold(), 123456);
    // Starts once more from the store, so the language must have been saved along with the gold.
    Start();
    EXPECT_EQ(LocalizeManager::Instance().currLanguage(), eLanguageType::Arabic) << "the copy's language is saved";
}

TEST_F(Settings, TheLanguageListScrollsToTheCurrentOne) {
    OpenAlone();
    LocalizeManager::Instance().SetCurrLanguage(eLanguageType::Swedish);
    Tap("BtnLanguage");
    Wait(1);
    // Measured from the top edge of the list down to the middle of the Swedish row, without any
    // drag by the test, so the list must have scrolled there by itself.
    EXPECT_NEAR(WaitFor("Well/List").ScreenRect().max.y - WaitFor("Swedish").ScreenPosition().y, 325, 0.5);
}

}  // namespace
}  // namespace solvarra
