#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/calendar/CalendarTypes.h"

namespace solvarra {

/// The game's own calendar. It starts on Monday 1 January 2024 and moves on with each day that the player finishes.
class DayTimeData {
public:
    int year() const { return m_year; }
    eMonthType month() const { return m_month; }
    int day() const { return m_day; }
    eSeasonType season() const { return m_season; }
    eWeekType week() const { return m_week; }
    eDayOfWeekType dayOfWeek() const { return m_dayOfWeek; }
    /// The length of this month.
    int GetTotalDay() const;

    void AddDay();
    /// Moves on by `count` days.
    void AddWeek(int count);
    /// Keeps the day of the month and the special days.
    void AddMonth();

    /// Draws this month's special days.
    void RefreshSpecialDay();
    bool CheckSpecialDay(int day) const;
    eSpecialDayType GetSpecialDayType(int day) const;
    /// Today's.
    eSpecialDayType GetSpecialDayType() const { return GetSpecialDayType(m_day); }
    /// Overrules what was drawn for a day of this month.
    void SetSpecialDay(int day, eSpecialDayType type);
    static std::string GetSpecialDayTypeName(eSpecialDayType type);

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    struct SpecialDay {
        int day;
        eSpecialDayType type;
    };

    void AddWeek();

    int m_year = 2024;
    eMonthType m_month = eMonthType::January;
    int m_day = 1;
    eSeasonType m_season = eSeasonType::Winter;
    eWeekType m_week = eWeekType::Week1;
    eDayOfWeekType m_dayOfWeek = eDayOfWeekType::Monday;
    std::vector<SpecialDay> m_specialDayList;
};

}  // namespace solvarra
