/*
 * Gathers the restaurant's figures as ready-made text and writes them into the lines of the record
 * page. ReadFigures returns them from top to bottom, and Init matches them to the value labels by
 * position, making each missing line through AddLine. Captions and icons are set when a line is
 * made; later calls change the values only.
 */
#include "popups/records/ReportDetailPopup_Info.h"

#include "engine/core/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "screens/tutorial/TutorialReplayPopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {

// Uses both button pointers, so Build must have set them.
void ReportDetailPopup_Info::Awake() {
    m_btnAchiement->SetOnClick({this, &ReportDetailPopup_Info::OnClickBtnAchiement});
    m_btnTutorial->SetOnClick({this, &ReportDetailPopup_Info::OnClickBtnTutorial});
}

std::vector<ReportDetailPopup_Info::Figure> ReportDetailPopup_Info::ReadFigures() {
    const GameManager& game = GameManager::Instance();
    const ReportData& report = game.reportData();
    const auto number = [](int value) { return Format("{0:n0}", value); };
    // Takes an int, so the pink cat figure is cast below and loses any fraction.
    const auto percent = [](int value) { return Format("{0:percent}", value); };
    // The localized text is itself the format string, so each language can place the number where
    // its grammar needs it.
    const auto day = [](int count) { return Format(Localize("ReportPopup_TitleDay"), count); };
    // The order here is the order on the page. The date pads month and day to two digits, so year
    // 2024, month 3, day 7 gives 2024.03.07.
    return {
        {"OpenRestaurant", "Icon/IconCalendar",
         Format("{0}.{1:00}.{2:00}", report.openYear(), report.openMonth(), report.openDay())},
        {"DayCount", "Icon/IconSun", day(game.dayCount())},
        {"ContinueConnect", "Icon/IconHeart", day(game.restaurantData().continueDayCount())},
        {"UpgradeCount", "Icon/IconUpgrade", number(report.upgradeCount())},
        {"QuestCount", "Icon/IconQuest", number(report.questCount())},
        {"SolvarraPurchase", "Icon/IconMarket", number(report.solvarraPurchase())},
        {"CustomerCount", "Icon/IconGuest", number(report.numberOfCustomer())},
        {"PinkCat", "Character/Character102_StandBy_Front_01", number(report.numberOfPinkCat())},
        {"RichCustomer", "Character/Character101_StandBy_Front_01", number(report.numberOfRichCustomer())},
        {"BlackCat", "Icon/IconGift", number(report.numberOfBlackCat())},
        {"PurchaseItem", "FoodMaterial/FoodMaterial101", number(report.numberOfFoodMaterialPurchase())},
        {"SaleFood", "Popup/ReportPopup_Food", number(report.numberOfFoodSold())},
        {"SaleDrink", "Drink/Drink201", number(report.numberOfDrinkSold())},
        {"SaleDessert", "Dessert/Dessert308", number(report.numberOfDessertSold())},
        {"HighSales", "Icon/IconRanking", number(report.highTotalSales())},
        {"Grade", "Icon/IconCrown", game.GetRestaurantGradeName()},
        {"TotalHighSales", "Icon/IconMoneyBag", number(report.GetTotalHighSales())},
        {"TipPercent", "Icon/IconStar", percent(game.tipPercent())},
        {"TipCount", "Icon/IconGold", number(game.GetCustomerFoodTip())},
        {"PinkCatPercent", "Character/Character102_StandBy_Front_01", percent(static_cast<int>(game.pinkCatPercent()))},
        {"RichCustomerPercent", "Character/Character101_StandBy_Front_01", percent(game.richCustomerPercnet())},
    };
}

void ReportDetailPopup_Info::Init() {
    const std::vector<Figure> figures = ReadFigures();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // On the first call i equals the size at each step, so the 21 lines are added one by one;
        // on later calls the size is already 21 and this never holds. The list must keep its
        // length and order between calls, or a value would land beside another figure's caption.
        if (i == m_values.size()) m_values.push_back(&AddLine(figures[i]));
        m_values[i]->SetText(figures[i].value);
    }
}

void ReportDetailPopup_Info::OnClickBtnAchiement() {
    SoundManager::Instance().PlayEffect_Button();
    PluginManager::Instance().ShowAchievement(nullptr);
}

void ReportDetailPopup_Info::OnClickBtnTutorial() {
    SoundManager::Instance().PlayEffect_Button();
    PopupManager::Instance().Show<TutorialReplayPopup>();
}

}  // namespace solvarra
