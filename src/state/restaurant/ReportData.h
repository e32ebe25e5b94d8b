#pragma once

#include <map>
#include <string>
#include <string_view>

namespace solvarra {

/// The restaurant's statistics: each figure day by day for the last few days and the best one, and over its whole
/// life. A day is the restaurant's running day count. Sums stop at the largest `int`.
class ReportData {
public:
    /// In the order of the save.
    enum class Figure {
        FoodMaterialPurchase,
        DrinkPurchase,
        DessertPurchase,
        Food,
        FoodSold,
        DrinkSold,
        DessertSold,
        FoodMaterialDiscard,
        Customer,
        PinkCat,
        BlueCat,
        BlackCat,
        RichCustomer,
        EarnGold,
        Sales,
        Tip,
        Sales_Food,
        Sales_Drink,
        Sales_Dessert,
        Sales_Additional,
        TotalSales,
        HighTotalSales,
        UseGold,
        UseGoldAtMarket,
        UseGoldAtUpgrade,
        Count
    };

    /// As in a new game, opened today.
    void Init();

    // These add to the day's entry and to the lifetime total.
    void AddFoodMaterialPurchase(int day, int value) { Add(Figure::FoodMaterialPurchase, day, value); }
    void AddDrinkPurchase(int day, int value) { Add(Figure::DrinkPurchase, day, value); }
    void AddDessertPurchase(int day, int value) { Add(Figure::DessertPurchase, day, value); }
    void AddFood(int day, int value) { Add(Figure::Food, day, value); }
    void AddFoodSold(int day, int value) { Add(Figure::FoodSold, day, value); }
    void AddDrinkSold(int day, int value) { Add(Figure::DrinkSold, day, value); }
    void AddDessertSold(int day, int value) { Add(Figure::DessertSold, day, value); }
    void AddFoodMaterialDiscard(int day, int value) { Add(Figure::FoodMaterialDiscard, day, value); }
    void AddCustomer(int day, int value) { Add(Figure::Customer, day, value); }
    void AddPinkCat(int day, int value) { Add(Figure::PinkCat, day, value); }
    void AddBlueCat(int day, int value) { Add(Figure::BlueCat, day, value); }
    void AddBlackCat(int day, int value) { Add(Figure::BlackCat, day, value); }
    void AddRichCustomer(int day, int value) { Add(Figure::RichCustomer, day, value); }
    void AddEarnGold(int day, int value) { Add(Figure::EarnGold, day, value); }
    void AddSales(int day, int value) { Add(Figure::Sales, day, value); }
    void AddTip(int day, int value) { Add(Figure::Tip, day, value); }
    void AddSales_Food(int day, int value) { Add(Figure::Sales_Food, day, value); }
    void AddSales_Drink(int day, int value) { Add(Figure::Sales_Drink, day, value); }
    void AddSales_Dessert(int day, int value) { Add(Figure::Sales_Dessert, day, value); }
    void AddSales_Additional(int day, int value) { Add(Figure::Sales_Additional, day, value); }
    void AddUseGold(int day, int value) { Add(Figure::UseGold, day, value); }
    void AddUseGoldAtMarket(int day, int value) { Add(Figure::UseGoldAtMarket, day, value); }
    void AddUseGoldAtUpgrade(int day, int value) { Add(Figure::UseGoldAtUpgrade, day, value); }

    // The day's entry, or 0.
    int Get(Figure figure, int day) const;
    int GetNumberOfFood(int day) const { return Get(Figure::Food, day); }
    int GetNumberOfFoodSold(int day) const { return Get(Figure::FoodSold, day); }
    int GetNumberOfDrinkSold(int day) const { return Get(Figure::DrinkSold, day); }
    int GetNumberOfDessertSold(int day) const { return Get(Figure::DessertSold, day); }
    int GetNumberOfCustomer(int day) const { return Get(Figure::Customer, day); }
    int GetSales(int day) const { return Get(Figure::Sales, day); }
    int GetTip(int day) const { return Get(Figure::Tip, day); }
    int GetSales_Food(int day) const { return Get(Figure::Sales_Food, day); }
    int GetSales_Drink(int day) const { return Get(Figure::Sales_Drink, day); }
    int GetSales_Dessert(int day) const { return Get(Figure::Sales_Dessert, day); }
    int GetSales_Additional(int day) const { return Get(Figure::Sales_Additional, day); }
    int GetTotalSales(int day) const { return Get(Figure::TotalSales, day); }
    /// The day's sales, not below 0, and its tips.
    int GetResultSales(int day) const;
    /// What the day pays out: four times its sales and tips.
    int CalculateTotalSales_ExceptShowAds(int day) const;

    // Over the restaurant's life.
    int Total(Figure figure) const { return SeriesOf(figure).total; }
    int numberOfFoodMaterialPurchase() const { return Total(Figure::FoodMaterialPurchase); }
    int numberOfFoodSold() const { return Total(Figure::FoodSold); }
    int numberOfDrinkSold() const { return Total(Figure::DrinkSold); }
    int numberOfDessertSold() const { return Total(Figure::DessertSold); }
    int numberOfCustomer() const { return Total(Figure::Customer); }
    int numberOfPinkCat() const { return Total(Figure::PinkCat); }
    int numberOfBlueCat() const { return Total(Figure::BlueCat); }
    int numberOfBlackCat() const { return Total(Figure::BlackCat); }
    int numberOfRichCustomer() const { return Total(Figure::RichCustomer); }
    /// All sales, tips and bonuses.
    int GetTotalHighSales() const;
    int upgradeCount() const { return m_upgradeCount; }
    int questCount() const { return m_questCount; }
    int solvarraPurchase() const { return m_solvarraPurchase; }
    void AddUpgradeCount();
    void AddQuestCount();
    void AddSolvarraPurchase();

    /// The best day's sales and tips, before the bonus.
    int onlySalesAndTip() const { return m_onlySalesAndTip; }
    /// The largest total of any day.
    int totalSales() const { return Total(Figure::TotalSales); }
    /// The record.
    int highTotalSales() const { return Total(Figure::HighTotalSales); }
    void SetONLYSalesAndTip(int value);
    void SetTotalSales(int day, int value);
    /// Closes the day's books: a new record also sets the restaurant's grade, and old days are forgotten.
    void SetHighTotalSales(int day, int value);

    // The real date on which the restaurant opened.
    int openYear() const { return m_openYear; }
    int openMonth() const { return m_openMonth; }
    int openDay() const { return m_openDay; }
    /// To today.
    void SetOpenDayTime();

    std::string ConvertDataToJsonStr() const;
    void ConvertJsonStrToData(std::string_view text);

private:
    struct Series {
        std::map<int, int> byDay;
        /// A sum, but for `TotalSales` and `HighTotalSales` the largest value.
        int total = 0;

        /// Forgets all but the most recent days up to `today`, and `exceptDay`.
        void Trim(int today, int exceptDay);
    };

    Series& SeriesOf(Figure figure) { return m_series[static_cast<int>(figure)]; }
    const Series& SeriesOf(Figure figure) const { return m_series[static_cast<int>(figure)]; }
    void Add(Figure figure, int day, int value);
    /// Calls `visit(key, field)` for each single number, in the order of the save.
    template <class Self, class Visit>
    static void ForEachNumber(Self& self, Visit visit);

    Series m_series[static_cast<int>(Figure::Count)];
    int m_onlySalesAndTip = 0;
    int m_highTotalSalesDay = 0;
    int m_openYear = 0;
    int m_openMonth = 0;
    int m_openDay = 0;
    int m_upgradeCount = 0;
    int m_questCount = 0;
    int m_solvarraPurchase = 0;
};

}  // namespace solvarra
