/*
 * Checks the calendar popup: where the days and the marker sit, what a tapped day reveals, when
 * the popup may close and whether its speeches fit. Each test starts on a bare stage, without the
 * restaurant, and sets up the GameManager calendar before opening the popup.
 */
#include "screens/news/TodayNewsPopup.h"

#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class TodayNewsTest : public GameTest {
protected:
    void SetUp() override { StartStage(); }

    static DayTimeData& Calendar() { return GameManager::Instance().dayTimeData(); }

    // Only steps forward, so cases must list their dates in calendar order.
    static void GoTo(eMonthType month, int day) {
        while (Calendar().month() != month || Calendar().day() != day) Calendar().AddDay();
    }

    void Open() { PopupManager::Instance().Show<TodayNewsPopup>()->Init(); }

    void Close() {
        Tap("BtnClose");
        WaitUntilGone("TodayNewsPopup");
    }
};

TEST_F(TodayNewsTest, AMonthStartsInItsWeekdaysColumnAndTheMarkerIsOnToday) {
    struct Case {
        eMonthType month;
        int today;
        int firstCell;
        int lastCell;
    };
    // The first cell is the weekday column of the 1st, and the last is firstCell + days - 1.
    // January has 31 days from cell 0 and ends in 30, so February starts in column 31 % 7 = 3.
    // December ends in 6 + 31 - 1 = 36, which is why 37 cells are checked.
    for (const auto [month, today, firstCell, lastCell] :
         {Case{eMonthType::January, 8, 0, 30}, {eMonthType::February, 29, 3, 31}, {eMonthType::December, 31, 6, 36}}) {
        GoTo(month, today);
        Open();
        Wait(1);
        for (int cell = 0; cell < 37; ++cell) {
            EXPECT_EQ(Shows(Format("Cell{0:00}", cell)), cell >= firstCell && cell <= lastCell) << cell;
        }
        const std::string todaysCell = Format("Cell{0:00}", firstCell + today - 1);
        EXPECT_EQ(TextOf(todaysCell + "/Day"), std::to_string(today));
        EXPECT_EQ(WaitFor("Today").LocalPosition(), WaitFor(todaysCell).LocalPosition());
        Close();
    }
}

TEST_F(TodayNewsTest, ADayTellsItsNameUnlessItIsASurpriseStillToCome) {
    GoTo(eMonthType::January, 10);
    // One special day in the past and one to come, with an ordinary today between them. January
    // starts in cell 0, so day 3 is Cell02 and day 20 is Cell19.
    Calendar().SetSpecialDay(3, eSpecialDayType::TipDay);
    Calendar().SetSpecialDay(10, eSpecialDayType::None);
    Calendar().SetSpecialDay(20, eSpecialDayType::TipDay);
    Open();
    Wait(8);
    EXPECT_TRUE(TextOf("Speech/Desc").starts_with("Chef's tip\n"));
    EXPECT_FALSE(Shows("Cell02/Coming"));
    EXPECT_TRUE(Shows("Cell19/Coming"));

    for (const auto& [cell, note] :
         {std::pair{"Cell09", "An Ordinary Day"}, {"Cell19", "???"}, {"Cell02", "Tip Day"}}) {
        TapOver(cell);
        Wait(0.1F);
        EXPECT_EQ(TextOf("NoteText"), note);
    }
    Shot("news");
    WaitUntilGone("Note", 2);
}

TEST_F(TodayNewsTest, ASpecialDayIsAnnouncedAndOnlyTheButtonClosesOnceTheCatIsThere) {
    Calendar().SetSpecialDay(1, eSpecialDayType::FoodMaterialGradeUp);
    Open();
    // Neither this early close nor the back key below may work; the title read afterwards proves
    // that the popup is still open.
    PopupManager::Instance().Close<TodayNewsPopup>();
    Wait(6);
    driver->Back();
    Wait(1);
    Shot("news-special");
    EXPECT_EQ(TextOf("Title"), "Rare Ingredient Day");
    Close();
}

TEST_F(TodayNewsTest, EverySpeechFitsTheBubble) {
    Open();
    Wait(1);
    // One open popup serves for all texts: each is put into the same label and measured there, in
    // its real width and font.
    Label& speech = *WaitFor("Speech/Desc").Get<Label>();
    const auto expectToFit = [&](const std::string& text) {
        speech.SetText(GameManager::ConvertTextToColor(text));
        EXPECT_TRUE(speech.Measure().fits) << text;
    };
    for (int tip = 1; tip <= 26; ++tip) expectToFit(Localize("Tip") + "\n" + Localize(Format("Tip{0:00}", tip)));
    for (int day = 1; day < ToInt(eSpecialDayType::Count); ++day) {
        expectToFit(Localize(Format("SpecialDay_{0}", static_cast<eSpecialDayType>(day))));
    }
}

}  // namespace
}  // namespace solvarra
