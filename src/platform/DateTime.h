#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace solvarra {

/// A length of time in whole seconds. Its parts carry its sign and are cut toward zero.
struct TimeSpan {
    std::int64_t totalSeconds = 0;

    static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return {minutes * 60}; }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(std::int64_t days) { return FromHours(days * 24); }

    constexpr int Days() const { return static_cast<int>(totalSeconds / 86400); }
    constexpr int Hours() const { return static_cast<int>(totalSeconds / 3600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(totalSeconds / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(totalSeconds % 60); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return {totalSeconds + other.totalSeconds}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {totalSeconds - other.totalSeconds}; }
};

/// What a calendar and a clock on the player's wall show, to the second.
class DateTime {
public:
    struct Parts {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;

        bool operator==(const Parts&) const = default;
    };

    DateTime() = default;
    /// Nothing for a date or time that does not exist, or a year outside 1 to 9999.
    static std::optional<DateTime> From(const Parts& parts);

    Parts ToParts() const;
    /// The midnight that began this day.
    DateTime Date() const;
    /// 0 for Sunday.
    int DayOfWeek() const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return DateTime(m_seconds + span.totalSeconds); }
    DateTime operator-(TimeSpan span) const { return DateTime(m_seconds - span.totalSeconds); }
    TimeSpan operator-(DateTime other) const { return {m_seconds - other.m_seconds}; }

private:
    explicit DateTime(std::int64_t seconds) : m_seconds(seconds) {}

    /// Since the start of 1970.
    std::int64_t m_seconds = 0;
};

}  // namespace solvarra
