/*
 * Converts between calendar fields and a signed count of seconds from the start of 1970, leaving
 * month lengths and leap years to std::chrono.
 */
#include "platform/DateTime.h"

#include <chrono>

namespace solvarra {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(std::int64_t seconds) {
    // Floors instead of cutting toward zero, so that -1 second falls on day -1, 31 December 1969,
    // and not on day 0.
    return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(seconds)));
}

bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

std::optional<DateTime> DateTime::From(const Parts& parts) {
    if (!Within(parts.year, 1, 9999) || !Within(parts.month, 1, 12) || !Within(parts.day, 1, 31) ||
        !Within(parts.hour, 0, 23) || !Within(parts.minute, 0, 59) || !Within(parts.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(parts.year) / parts.month / parts.day;
    // Day 31 passes the check above in every month; this turns down 31 April, or 29 February
    // outside a leap year.
    if (!date.ok()) return std::nullopt;
    return DateTime() + TimeSpan::FromDays(chrono::sys_days(date).time_since_epoch().count()) +
           TimeSpan::FromHours(parts.hour) + TimeSpan::FromMinutes(parts.minute) + TimeSpan{parts.second};
}

DateTime::Parts DateTime::ToParts() const {
    const chrono::year_month_day date(DayOf(m_seconds));
    // Counted from this day's own midnight, the span is 0 to 86399 seconds, so no part is negative
    // even before 1970.
    const TimeSpan time = *this - Date();
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time.Hours(),
            time.Minutes(),
            time.Seconds()};
}

DateTime DateTime::Date() const {
    return DateTime() + TimeSpan::FromDays(DayOf(m_seconds).time_since_epoch().count());
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(m_seconds)).c_encoding());
}

}  // namespace solvarra
