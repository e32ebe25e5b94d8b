/*
 * Opens the game's screens once for each listed language and checks in the composed frame which
 * sprites are drawn mirrored. The tests bring a screen up through taps, messages or popups, wait
 * for it to settle, and hand its name to ExpectTurned, which takes a picture and goes through the
 * draw commands. The backup test also compares where the nodes of a row lie, measured along the
 * direction of reading, so that one set of comparisons serves both directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "popups/settings/LoadDataPopup.h"
#include "popups/settings/OptionPopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

/// The pictures that point along a line of reading: the chevrons at the end of a row, the back arrows.
constexpr std::array<std::string_view, 3> kPointing = {"IconNext", "IconBack", "IconReturn"};

// The direction is written out beside each language, so the expectation does not come from the
// game code under test.
struct Reading {
    eLanguageType language;
    bool fromTheRight;
};

class PicturesThatPoint : public GameTest, public testing::WithParamInterface<Reading> {
protected:
    // For a stage that already runs: the texts are cleared and loaded again after the language is
    // set, so this has to come after StartStage and before the popup under test is shown.
    static void UseLanguage() {
        LocalizeManager& texts = LocalizeManager::Instance();
        texts.SetCurrLanguage(GetParam().language);
        texts.Clear();
        texts.LoadLocalization();
    }

    /// Every pointing picture on the screen is mirrored where the language reads from the right, and no other one is.
    void ExpectTurned(std::string_view screen) {
        Shot(Format("{0}-{1}", screen, GetParam().language));
        int pointing = 0;
        std::string wrong;
        for (const DrawCommand& command : Engine::Instance().ComposeFrame().commands) {
            if (!command.sprite) continue;
            const bool points = std::ranges::find(kPointing, command.sprite->name) != kPointing.end();
            // Mirroring makes the two scales differ in sign: -2 across and 2 up give -4. A half
            // turn negates both, so its product stays positive and it does not count as mirrored.
            const bool mirrored = command.transform.xAxis.x * command.transform.yAxis.y < 0;
            pointing += points ? 1 : 0;
            // Other pictures may face either way, as the animals do; the icons among them never turn.
            const bool checked = points || command.sprite->name.starts_with("Icon");
            // A pointing picture has to match the direction of reading, while another icon has to
            // be unmirrored in either. The names are gathered, so that one failure lists all that
            // are wrong on the screen.
            if (checked && mirrored != (points && GetParam().fromTheRight)) wrong += " " + command.sprite->name;
        }
        // Without this, a screen that had lost its arrows would pass with nothing checked.
        EXPECT_GT(pointing, 0) << screen << " shows no picture that points";
        EXPECT_EQ(wrong, "") << screen << ": these point the wrong way";
    }
};

TEST_P(PicturesThatPoint, AreMirroredWhereTheLanguageReadsFromTheRight) {
    SaveGame();
    StartStage();
    UseLanguage();
    PluginManager::Instance().Init();
    PluginManager::Instance().makerLinks() = {.storePage = "maker", .otherGames = {{"Second", "", {"second"}}}};
    PopupManager::Instance().Show<OptionPopup>();
    WaitFor("CloseText");
    Wait(1);
    ExpectTurned("settings");
    Tap("BtnPelloran");
    WaitFor("BtnEntry1");
    Wait(1);
    ExpectTurned("other-games");

    // Starts the restaurant afresh for each of the two screens that follow. The language is set in
    // the staging callback here, not through UseLanguage.
    const auto inRestaurant = [this] {
        StartInRestaurant([](GameManager& game) {
            LocalizeManager::Instance().SetCurrLanguage(GetParam().language);
            game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
        });
    };
    inRestaurant();
    Tap("BtnSolvarra");
    WaitFor("BtnGoHome");
    Wait(1);
    ExpectTurned("market");

    inRestaurant();
    GameManager& game = GameManager::Instance();
    game.reportData().AddFood(game.dayCount(), 12);
    game.reportData().AddSales(game.dayCount(), 3400);
    game.SetGameStatusType(eGameStatusType::Report);
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_ShowReportPopup);
    WaitFor("MoreIcon");
    Wait(25);
    ExpectTurned("report");
}

// A row of the backup's table reads as a sentence: what it counts, this game's figure, and the arrow to the backup's
// figure that would take its place.
TEST_P(PicturesThatPoint, TheBackupsRowsReadFromThisGameToTheBackup) {
    StartStage();
    UseLanguage();
    PopupManager::Instance().Show<LoadDataPopup>()->Init(123456, 40);
    Wait(1);
    ExpectTurned("backup");
    // Turns a screen position into one that grows along the line of reading. From the right,
    // centres at 300 and 100 become -300 and -100, so the one further right comes first and
    // EXPECT_LT holds for both directions.
    const float reading = GetParam().fromTheRight ? -1 : 1;
    const auto along = [&](const Node& node) { return reading * node.ScreenRect().Centre().x; };
    const Node& table = WaitFor("LoadDataPopup/Group/Panel/Table");
    const Node& current = WaitFor("Table/Current");
    const Node& backup = WaitFor("Table/Backup");
    int rows = 0;
    for (int index = 0; index < table.ChildCount(); ++index) {
        const Node& row = table.Child(index);
        if (row.Name() != "Row") continue;
        ++rows;
        const Node* icon = row.Find("Icon");
        const Node* name = row.Find("Name");
        const Node* arrow = row.Find("Arrow");
        ASSERT_TRUE(icon && name && arrow);
        EXPECT_LT(along(*icon), along(*name));
        // What the row counts starts right beside its picture, where the language reads from, not across its box.
        const Rect iconRect = icon->ScreenRect();
        const Rect ink = name->Get<Label>()->Measure().ink;
        const float centre = name->ScreenRect().Centre().x;
        // The edges that face each other, whichever way the line runs. From the right, an icon
        // from 200 to 240 ends at -200, and ink from 150 to 190 starts at -190: a gap of 10,
        // within the 0 to 16 allowed.
        const float iconEnd = std::max(reading * iconRect.min.x, reading * iconRect.max.x);
        const float nameStart = std::min(reading * (centre + ink.min.x), reading * (centre + ink.max.x));
        EXPECT_GT(nameStart - iconEnd, 0) << "the name clear of its picture";
        EXPECT_LT(nameStart - iconEnd, 16) << "the name against its picture";
        EXPECT_LT(along(*name), along(current));
        EXPECT_LT(along(current), along(*arrow));
        EXPECT_LT(along(*arrow), along(backup));
    }
    // Also catches a table whose rows were renamed, where the loop would skip every child and
    // compare nothing.
    EXPECT_EQ(rows, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, PicturesThatPoint,
                         testing::Values(Reading{eLanguageType::English, false}, Reading{eLanguageType::German, false},
                                         Reading{eLanguageType::Arabic, true}, Reading{eLanguageType::Persian, true},
                                         Reading{eLanguageType::Hebrew, true}),
                         [](const testing::TestParamInfo<Reading>& reading) {
                             return std::string(EnumName(reading.param.language));
                         });

}  // namespace
}  // namespace solvarra
