/*
 * Keeps the calendar and decides which days of the month are special. AddDay drives the rest: it
 * moves the weekday and week row on, and past the month's end it calls AddMonth and draws a new
 * list of special days. A new object has an empty list until a draw, SetSpecialDay or a loaded
 * record fills it. The list holds at most one entry for a day.
 */
#include "state/calendar/DayTimeData.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"
#include "platform/Random.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/save/RecordText.h"

namespace solvarra {
namespace {

using enum eSpecialDayType;

constexpr int kLongestMonth = 31;
constexpr int kFirstSpecialDay = 4;
constexpr int kSpecialDayInterval = 3;
/// A month that is drawn this early in a game eases the player in.
constexpr int kLastBeginnerDay = 2;
constexpr int kCheeringRedraws = 10;

/// What a beginner can make use of before there are drinks, and before there are desserts.
constexpr eSpecialDayType kWithoutDrinks[] = {FoodMaterialCountUp, FoodMaterialDiscount, FoodMaterialGradeUp, TipDay,
                                              EatFoodFast,         EatFoodMany};
constexpr eSpecialDayType kWithoutDesserts[] = {
    FoodMaterialCountUp, FoodMaterialDiscount, FoodMaterialGradeUp, DrinkCountUp, DrinkDiscount, DrinkGradeUp, TipDay,
    EatFoodFast,         EatFoodSlow,          EatFoodMany,         EatDrinkMany, OverTimeDay,   EarlyTimeDay};

template <class E>
E Next(E value) {
    return static_cast<E>(ToInt(value) + 1);
}

// Relies on Random::Int leaving out its upper bound: six entries must give an index from 0 to 5.
eSpecialDayType DrawFrom(std::span<const eSpecialDayType> pool) {
    return pool[Random::Int(0, static_cast<int>(pool.size()))];
}

// The added 1 skips None, so the draw runs from FoodMaterialCountUp to `last` inclusive. The order
// in which eSpecialDayType is declared therefore matters.
eSpecialDayType DrawUpTo(eSpecialDayType last) {
    return static_cast<eSpecialDayType>(1 + Random::Int(0, ToInt(last)));
}

/// The type of the month's `ordinal`-th special day, from 0.
eSpecialDayType DrawSpecialDay(int ordinal, bool forBeginner) {
    // In a beginner's month the 4th, 7th and 10th have ordinals 0 to 2, the 13th has 3 and the
    // 16th has 4. From the 19th on, the full draw below applies.
    if (forBeginner && ordinal < 3) return DrawFrom(kWithoutDrinks);
    if (forBeginner && ordinal == 3) return DrawFrom(kWithoutDesserts);
    if (forBeginner && ordinal == 4) return DrawUpTo(EarlyTimeDay);

    // A day with a sure pink cat is meant to be all but unheard of.
    eSpecialDayType type = DrawUpTo(CheearingUp);
    // CheearingUp stands only if the first draw and all ten redraws give it.
    for (int redraw = 0; redraw < kCheeringRedraws && type == CheearingUp; ++redraw) type = DrawUpTo(CheearingUp);
    return type;
}

}  // namespace

int DayTimeData::GetTotalDay() const {
    switch (m_month) {
        case eMonthType::April:
        case eMonthType::June:
        case eMonthType::September:
        case eMonthType::November: return 30;
        case eMonthType::February: return m_year % 4 == 0 ? 29 : 28;
        default: return kLongestMonth;
    }
}

void DayTimeData::AddDay() {
    ++m_day;
    m_dayOfWeek = m_dayOfWeek == eDayOfWeekType::Sunday ? eDayOfWeekType::Monday : Next(m_dayOfWeek);
    if (m_dayOfWeek == eDayOfWeekType::Monday) AddWeek();
    if (m_day <= GetTotalDay()) return;

    m_day = 1;
    // Must follow the AddWeek above: when the new month starts on a Monday, the row has just moved
    // on and has to go back.
    m_week = eWeekType::Week1;
    // The month changes before the draw, because RefreshSpecialDay takes the month's length from
    // GetTotalDay.
    AddMonth();
    RefreshSpecialDay();
}

void DayTimeData::AddWeek() {
    // A 31-day month that starts on a Sunday reaches Week6 on the 30th. The cap keeps Next from
    // yielding Count.
    m_week = std::min(Next(m_week), eWeekType::Week6);
}

void DayTimeData::AddWeek(int count) {
    // Stepping by single days redraws the special days at each month's end that is crossed. A
    // count of zero or less changes nothing.
    for (int day = 0; day < count; ++day) AddDay();
}

void DayTimeData::AddMonth() {
    m_month = Next(m_month);
    switch (m_month) {
        case eMonthType::March: m_season = eSeasonType::Spring; break;
        case eMonthType::June: m_season = eSeasonType::Summer; break;
        case eMonthType::September: m_season = eSeasonType::Fall; break;
        case eMonthType::December: m_season = eSeasonType::Winter; break;
        // Next(December) gives Count, which marks the turn of the year. The season stays as
        // December set it.
        case eMonthType::Count:
            m_month = eMonthType::January;
            m_year = SaturatingAdd(m_year, 1);
            break;
        default: break;
    }
}

void DayTimeData::RefreshSpecialDay() {
    const bool forBeginner = GameManager::Instance().dayCount() <= kLastBeginnerDay;
    m_specialDayList.clear();
    // A month of 31 days gets ten special days, from the 4th to the 31st; shorter ones get nine,
    // ending on the 28th.
    for (int day = kFirstSpecialDay; day <= GetTotalDay(); day += kSpecialDayInterval) {
        m_specialDayList.push_back({day, DrawSpecialDay(static_cast<int>(m_specialDayList.size()), forBeginner)});
    }
}

bool DayTimeData::CheckSpecialDay(int day) const {
    return GetSpecialDayType(day) != None;
}

eSpecialDayType DayTimeData::GetSpecialDayType(int day) const {
    const auto found = std::ranges::find(m_specialDayList, day, &SpecialDay::day);
    return found == m_specialDayList.end() ? None : found->type;
}

void DayTimeData::SetSpecialDay(int day, eSpecialDayType type) {
    // Erasing first keeps one entry per day, and lets None turn a special day back into an
    // ordinary one.
    std::erase_if(m_specialDayList, [day](const SpecialDay& entry) { return entry.day == day; });
    if (type != None) m_specialDayList.push_back({day, type});
}

std::string DayTimeData::GetSpecialDayTypeName(eSpecialDayType type) {
    return Localize(Format("SpecialDay_{0}_Name", type));
}

std::string DayTimeData::ConvertDataToJsonStr() const {
    const auto writeEntry = [](const SpecialDay& entry) {
        return RecordWriter().Enum("specialDayType", entry.type).Int("day", entry.day).Finish();
    };
    // These keys must match those in ConvertJsonStrToData, or the field is lost on loading.
    return RecordWriter()
        .Int("year", m_year)
        .Enum("month", m_month)
        .Int("day", m_day)
        .Enum("season", m_season)
        .Enum("week", m_week)
        .Enum("dayOfWeek", m_dayOfWeek)
        .List("specialDayList", m_specialDayList, writeEntry)
        .Finish();
}

void DayTimeData::ConvertJsonStrToData(std::string_view text) {
    if (text.empty()) return;
    const RecordReader reader(text);
    // The calendar's pictures are picked by these, so none may lie outside its range.
    m_year = reader.Int("year");
    m_month = reader.Enum("month", eMonthType::January);
    m_day = reader.Int("day", 1, kLongestMonth);
    m_season = reader.Enum("season", eSeasonType::Winter);
    m_week = reader.Enum("week", eWeekType::Week1);
    m_dayOfWeek = reader.Enum("dayOfWeek", eDayOfWeekType::Monday);

    // Without this text the current list is kept, not cleared.
    if (reader.Text("specialDayList").empty()) return;
    m_specialDayList.clear();
    for (const std::string& entryText : reader.List("specialDayList")) {
        const RecordReader entry(entryText);
        const int day = entry.Int("day");
        // The first entry for a day wins. The check has to come before SetSpecialDay, which would
        // replace the earlier entry. Days outside 1 to 31 are dropped without a warning.
        if (CheckSpecialDay(day)) {
            Log::Warning("DayTimeData:: ConvertJsonStrToData - Already Exist Key: {0}, specialDay: {1}", day,
                         GetSpecialDayType(day));
        } else if (day >= 1 && day <= kLongestMonth) {
            SetSpecialDay(day, entry.Enum<eSpecialDayType>("specialDayType"));
        }
    }
}

}  // namespace solvarra
