/*
 * Checks the game's calendar against real dates and the special days it hands out. The first test
 * moves a DateTime and the game forward in step and recomputes the calendar's fields from the real
 * date; the others cover the month jump and the first days of a new game.
 */
#include "state/StateTest.h"

namespace solvarra {
namespace {

using CalendarTest = StateTest;

TEST_F(CalendarTest, KeepsStepWithTheRealCalendarForYears) {
    DayTimeData& calendar = game.dayTimeData();
    DateTime date = DateTime::From({2024, 1, 1}).value();
    // Both calendars advance in the loop header. 1500 days from 1 January 2024 reach February
    // 2028, passing one 29 February and four changes of year.
    for (int passed = 0; passed < 1500; ++passed, date = date + TimeSpan::FromDays(1), game.Test_AddDay()) {
        const DateTime::Parts real = date.ToParts();
        const int weekday = (date.DayOfWeek() + 6) % 7 + 1;
        // Rows of a month begin at weekday 1. 1 February 2024 is weekday 4: (1 - 4 + 6) / 7 + 1 =
        // 1; Monday the 5th gives (5 - 1 + 6) / 7 + 1 = 2.
        const int week = (real.day - weekday + 6) / 7 + 1;
        // March starts season 1: (3 + 9) % 12 / 3 + 1 = 1, while February gives 11 / 3 + 1 = 4.
        const int season = (real.month + 9) % 12 / 3 + 1;
        const bool isSpecial = real.day >= 4 && real.day % 3 == 1;
        ASSERT_EQ((std::vector{calendar.year(), ToInt(calendar.month()), calendar.day(), ToInt(calendar.dayOfWeek()),
                               ToInt(calendar.week()), ToInt(calendar.season())}),
                  (std::vector{real.year, real.month, real.day, weekday, week, season}));
        ASSERT_EQ(calendar.CheckSpecialDay(real.day), isSpecial);
        ASSERT_NE(calendar.GetSpecialDayType(), eSpecialDayType::CheearingUp);
    }
}

TEST_F(CalendarTest, TheMonthJumpKeepsTheDateAndItsSpecialDays) {
    DayTimeData& calendar = game.dayTimeData();
    // 45 steps lead from 1 January to 15 February, and the 29 days of that February to 15 March.
    for (int day = 1; day < 46; ++day) game.Test_AddDay();
    const auto specialDays = [&calendar] {
        std::vector<eSpecialDayType> types;
        for (int day = 1; day <= 31; ++day) types.push_back(calendar.GetSpecialDayType(day));
        return types;
    };
    const std::vector<eSpecialDayType> february = specialDays();
    const int dayCount = game.dayCount();

    game.Test_AddMonth();
    EXPECT_EQ(Format("{0} {1} {2} {3}", calendar.day(), calendar.month(), calendar.dayOfWeek(), calendar.season()),
              "15 March Thursday Spring");
    EXPECT_EQ(game.dayCount(), dayCount + 29);
    EXPECT_EQ(specialDays(), february);
}

TEST_F(CalendarTest, TheFirstSpecialDaysSuitABeginner) {
    using enum eSpecialDayType;
    for (int attempt = 0; attempt < 50; ++attempt) {
        game.Init();
        const DayTimeData& calendar = game.dayTimeData();
        for (const int day : {4, 7, 10}) {
            // Le compares by enum order, so an enumerator inserted before FoodMaterialGradeUp is
            // accepted too.
            EXPECT_THAT(calendar.GetSpecialDayType(day),
                        testing::AnyOf(testing::Le(FoodMaterialGradeUp), TipDay, EatFoodFast, EatFoodMany));
        }
        EXPECT_THAT(std::string(EnumName(calendar.GetSpecialDayType(13))), testing::Not(testing::HasSubstr("Dessert")));
        game.Test_AddWeek();
    }
    for (const eSpecialDayType type : EnumValues<eSpecialDayType>())
        EXPECT_NE(DayTimeData::GetSpecialDayTypeName(type), "");
}

}  // namespace
}  // namespace solvarra
