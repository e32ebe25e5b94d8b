#include "shell/Settlement.h"

#include <algorithm>

#include "state/GameManager.h"
#include "state/Saturate.h"

namespace solvarra {

Settlement SettleDay(GameManager& game) {
    ReportData& report = game.reportData();
    const int day = game.dayCount();
    const int prevHigh = report.highTotalSales();
    // The takings as booked, below nothing too, so that sales, tips and bonus add up to the total.
    const std::int64_t takings = std::int64_t{report.GetSales(day)} + report.GetTip(day);
    const int total = report.CalculateTotalSales_ExceptShowAds(day);

    report.SetTotalSales(day, total);
    report.AddFoodMaterialDiscard(day, std::max(0, report.GetNumberOfFood(day) - report.GetNumberOfFoodSold(day)));
    report.SetONLYSalesAndTip(Saturate(takings));
    report.AddSales_Additional(day, Saturate(total - takings));
    report.SetHighTotalSales(day, total);
    game.AddGold(total);

    const eRestaurantGradeType prevGrade = game.GetRestaurantGradeType(prevHigh);
    const eRestaurantGradeType grade = game.GetRestaurantGradeType(total);
    if (total > prevHigh) game.SetRestaurantGradeCount(total);
    // The grades from Bronze up each put a star on the wall.
    if (grade > prevGrade && grade >= eRestaurantGradeType::Bronze) game.SetShowRestaurantGradeStarAnimation(true);
    return {total, prevHigh, prevGrade};
}

}  // namespace solvarra
