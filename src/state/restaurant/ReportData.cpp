/*
 * Keeps the restaurant's figures by day and in total, and saves and loads them. Add feeds the
 * ordinary figures, while SetTotalSales and SetHighTotalSales treat their totals as maxima.
 * SetHighTotalSales also trims the old days of all series, so it belongs after the day's other
 * entries. The position in Figure ties a series to its keys in kKeys, for writing and reading
 * alike.
 */
#include "state/restaurant/ReportData.h"

#include <algorithm>

#include "platform/Platform.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/save/RecordText.h"

namespace solvarra {
namespace {

constexpr int kFigureCount = static_cast<int>(ReportData::Figure::Count);
constexpr int kDaysKept = 5;
/// A day pays its takings and a bonus of three times as much.
constexpr int kPayoutFactor = 4;

/// The keys of a figure in the save: of its list of days, of the value in each entry, and of its total.
struct FigureKeys {
    std::string_view list;
    std::string_view value;
    std::string_view total;
};

// Rows are found by the number of the Figure, so both lists must keep the same order. A row too
// few still compiles and leaves the last figure with empty keys.
constexpr FigureKeys kKeys[kFigureCount] = {
    {"numberOfFoodMaterialPurchaseList", "count", "numberOfFoodMaterialPurchase"},
    {"numberOfDrinkPurchaseList", "count", "numberOfDrinkPurchase"},
    {"numberOfDessertPurchaseList", "count", "numberOfDessertPurchase"},
    {"numberOfFoodList", "count", "numberOfFood"},
    {"numberOfFoodSoldList", "count", "numberOfFoodSold"},
    {"numberOfDrinkSoldList", "count", "numberOfDrinkSold"},
    {"numberOfDessertSoldList", "count", "numberOfDessertSold"},
    {"numberOfFoodMaterialDiscardList", "count", "numberOfFoodMaterialDiscard"},
    {"numberOfCustomerList", "count", "numberOfCustomer"},
    {"numberOfPinkCatList", "count", "numberOfPinkCat"},
    {"numberOfBlueCatList", "count", "numberOfBlueCat"},
    {"numberOfBlackCatList", "count", "numberOfBlackCat"},
    {"numberOfRichCustomerList", "count", "numberOfRichCustomer"},
    {"earnGoldList", "earnGold", "earnGold"},
    {"salesList", "sales", "sales"},
    {"tipList", "tip", "tip"},
    {"salesList_Food", "sales", "sales_Food"},
    {"salesList_Drink", "sales", "sales_Drink"},
    {"salesList_Dessert", "sales", "sales_Dessert"},
    {"salesList_Additional", "sales", "sales_Additional"},
    {"totalSalesList", "totalSales", "totalSales"},
    {"highTotalSalesList", "highTotalSales", "highTotalSales"},
    {"useGoldList", "useGold", "useGold"},
    {"useGoldAtMarketList", "useGold", "useGoldAtMarket"},
    {"useGoldAtUpgradeList", "useGold", "useGoldAtUpgrade"},
};

}  // namespace

void ReportData::Init() {
    *this = {};
    // The reset has just set the opening date to zeros.
    SetOpenDayTime();
}

void ReportData::Add(Figure figure, int day, int value) {
    Series& series = SeriesOf(figure);
    // A day without an entry starts at 0.
    int& entry = series.byDay[day];
    entry = SaturatingAdd(entry, value);
    series.total = SaturatingAdd(series.total, value);
}

int ReportData::Get(Figure figure, int day) const {
    const std::map<int, int>& byDay = SeriesOf(figure).byDay;
    // Looks the day up with find, as reading must not create an entry. A day already trimmed gives
    // 0 too.
    const auto found = byDay.find(day);
    return found == byDay.end() ? 0 : found->second;
}

int ReportData::GetResultSales(int day) const {
    // Sales of -20 with tips of 5 give 5, not -15.
    return SaturatingAdd(std::max(0, GetSales(day)), GetTip(day));
}

int ReportData::CalculateTotalSales_ExceptShowAds(int day) const {
    // Summed and multiplied in 64 bits and cut to an int at the end, so nothing overflows on the
    // way. Sales of 100 and tips of 20 pay 480.
    return Saturate(kPayoutFactor * (std::int64_t{GetSales(day)} + GetTip(day)));
}

int ReportData::GetTotalHighSales() const {
    return Saturate(std::int64_t{Total(Figure::Sales)} + Total(Figure::Tip) + Total(Figure::Sales_Additional));
}

void ReportData::AddUpgradeCount() {
    m_upgradeCount = SaturatingAdd(m_upgradeCount, 1);
}

void ReportData::AddQuestCount() {
    m_questCount = SaturatingAdd(m_questCount, 1);
}

void ReportData::AddSolvarraPurchase() {
    m_solvarraPurchase = SaturatingAdd(m_solvarraPurchase, 1);
}

void ReportData::SetONLYSalesAndTip(int value) {
    m_onlySalesAndTip = std::max(m_onlySalesAndTip, value);
}

void ReportData::SetTotalSales(int day, int value) {
    Series& totals = SeriesOf(Figure::TotalSales);
    totals.byDay[day] = value;
    // The day's entry is replaced but the total can only grow: 700 on one day and 500 on the next
    // leave it at 700.
    totals.total = std::max(totals.total, value);
}

void ReportData::SetHighTotalSales(int day, int value) {
    GameManager& game = GameManager::Instance();
    Series& record = SeriesOf(Figure::HighTotalSales);
    // A value that merely equals the record keeps the earlier record day and the grade.
    if (value > record.total) {
        record.total = value;
        m_highTotalSalesDay = day;
        game.restaurantData().SetRestaurantGradeType(game.GetRestaurantGradeType(value));
    }
    // Stores the record as it stands on that day, not the day's own value: with a record of 700, a
    // day of 500 is entered as 700.
    record.byDay[day] = record.total;
    // Runs after the record day is updated, so that a new best day is the one spared.
    for (Series& series : m_series) series.Trim(game.dayCount(), m_highTotalSalesDay);
}

// Walks back from `today`, leaving later days alone. With entries for days 1 to 9, today 9 and
// exceptDay 2, it keeps 9 to 5 and 2, and erases 4, 3 and 1. It counts entries, so a day without
// one uses up no place.
void ReportData::Series::Trim(int today, int exceptDay) {
    int kept = 0;
    for (auto entry = byDay.upper_bound(today); entry != byDay.begin();) {
        --entry;
        if (entry->first < 1) break;
        // erase returns the entry after the erased one, and the step back at the top of the loop
        // then reaches the next older day.
        if (entry->first != exceptDay && ++kept > kDaysKept) entry = byDay.erase(entry);
    }
}

void ReportData::SetOpenDayTime() {
    const DateTime::Parts today = Platform::Instance().Now().ToParts();
    m_openYear = today.year;
    m_openMonth = today.month;
    m_openDay = today.day;
}

// Saving and loading share this one list, so a number added here is both written and read. Self is
// const when saving and not when loading, which lets the visitor take the fields by value or by
// reference.
template <class Self, class Visit>
void ReportData::ForEachNumber(Self& self, Visit visit) {
    for (int index = 0; index < kFigureCount; ++index) {
        const auto figure = static_cast<Figure>(index);
        // This number and the record day below have no series of their own; they are slotted in
        // here to keep their place in the save.
        if (figure == Figure::TotalSales) visit("onlySalesAndTip", self.m_onlySalesAndTip);
        visit(kKeys[index].total, self.m_series[index].total);
        if (figure == Figure::HighTotalSales) visit("highTotalSalesDay", self.m_highTotalSalesDay);
    }
    visit("openYear", self.m_openYear);
    visit("openMonth", self.m_openMonth);
    visit("openDay", self.m_openDay);
    visit("upgradeCount", self.m_upgradeCount);
    visit("questCount", self.m_questCount);
    visit("solvarraPurchase", self.m_solvarraPurchase);
}

std::string ReportData::ConvertDataToJsonStr() const {
    RecordWriter writer;
    for (int index = 0; index < kFigureCount; ++index) {
        const std::map<int, int>& byDay = m_series[index].byDay;
        std::vector<std::string> newestFirst;
        // The map runs from the oldest day to the newest, so it is walked in reverse.
        for (auto entry = byDay.rbegin(); entry != byDay.rend(); ++entry) {
            newestFirst.push_back(
                RecordWriter().Int("day", entry->first).Int(kKeys[index].value, entry->second).Finish());
        }
        writer.List(kKeys[index].list, newestFirst);
    }
    ForEachNumber(*this, [&writer](std::string_view key, int value) { writer.Int(key, value); });
    return writer.Finish();
}

void ReportData::ConvertJsonStrToData(std::string_view text) {
    // Empty text keeps the present figures and opening date.
    if (text.empty()) return;
    const RecordReader reader(text);
    // No figure may be negative: the day's pay is made of them.
    for (int index = 0; index < kFigureCount; ++index) {
        std::map<int, int>& byDay = m_series[index].byDay;
        byDay.clear();
        for (const std::string& entryText : reader.List(kKeys[index].list)) {
            const RecordReader entry(entryText);
            // emplace does not overwrite, so if a day is listed twice the first entry counts.
            byDay.emplace(entry.Int("day"), entry.Int(kKeys[index].value, 0, INT_MAX));
        }
    }
    ForEachNumber(*this, [&reader](std::string_view key, int& value) { value = reader.Int(key, 0, INT_MAX); });
    // Runs after the three numbers are read; if they form no date, the restaurant counts as opened
    // today.
    if (!DateTime::From({m_openYear, m_openMonth, m_openDay})) SetOpenDayTime();
}

}  // namespace solvarra
