/*
 * Carries out the shortcuts of the developers' panel on the game's real state, not on a copy.
 * Where a change shows on screen, a handler may then message the menu or restart the restaurant.
 * Some handlers build on others: the report button clears the save, ends the tutorial and adds a
 * day through their handlers before it passes a scenario to ShowReport. Finishing the upgrades and
 * ending the tutorial also write the local save.
 */
#include "devtools/UITest.h"

#include "engine/scene/Node.h"
#include "floor/UIMyRestaurant.h"
#include "floor/fixtures/UIMyRestaurantBtnCall.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "progression/report/ReportPopup.h"
#include "progression/upgrade/UpgradePurchase.h"
#include "screens/menu/UIMenu.h"
#include "screens/tutorial/TutorialPopup.h"
#include "screens/tutorial/TutorialPopup_RichCustomer.h"
#include "services/PluginManager.h"
#include "shell/GameMain.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

GameManager& State() {
    return GameManager::Instance();
}

void RefreshGold() {
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGold);
}

}  // namespace

void UITest::OnClickOpenGroup() {
    // Both groups follow this one flag and are not flipped one by one, so they cannot drift apart.
    m_isOpenGroup = !m_isOpenGroup;
    m_leftGroup->SetActive(m_isOpenGroup);
    m_rightGroup->SetActive(m_isOpenGroup);
}

void UITest::OnClickAddGold() {
    State().AddGold(1'000'000);
    RefreshGold();
}

void UITest::OnClickEndTime() {
    // The menu hears of the end of the day before GameMain finishes it.
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_EndDayTime);
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_FinishDayTime);
}

void UITest::OnClickAddDay() {
    State().Test_AddDay();
    ShowNewDay();
}

void UITest::OnClickAddWeek() {
    State().Test_AddWeek();
    ShowNewDay();
}

void UITest::OnClickAddMonth() {
    State().Test_AddMonth();
    ShowNewDay();
}

// Callers move the date first, so that the menu and the restarted restaurant find the new day.
void UITest::ShowNewDay() {
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshDay);
    m_myRestaurant->ResetRestart();
}

void UITest::OnClickReport() {
    SoundManager::Instance().PlayBGM(eBGMType::Report);
    m_UIMenu->DisableButtons();
    // Clearing comes before the other steps, so that the finished tutorial, the new day and the
    // scenario's figures are set on top of what it leaves. In a later place it could wipe them.
    OnClickClear();
    OnClickTutorialEnd();
    OnClickAddDay();
    RefreshGold();
    m_gameMain->Test_SetPrevRestaurantGradeType(eRestaurantGradeType::Skilled);
    ShowReport(NewScore_NextAchievement_FirstStar, 1);
}

// Books the scenario under the current day and then opens the report on it. The bookings add up,
// so a second call on the same day adds the gold again.
void UITest::ShowReport(const ReportScenario& scenario, int multiplier) {
    GameManager& game = State();
    ReportData& report = game.reportData();
    const int day = game.dayCount();
    report.AddFood(day, scenario.cooked);
    report.AddFoodSold(day, scenario.sold);
    report.AddDrinkSold(day, scenario.drinks);
    report.AddDessertSold(day, scenario.desserts);
    report.AddSales(day, scenario.sales);
    report.AddTip(day, scenario.tip);

    // The multiplier applies to the total alone, not to the sales and tip booked above. Sales of
    // 200 and a tip of 5 with 4 give 820, which goes to the gold, the high score and the popup.
    const int total = multiplier * (scenario.sales + scenario.tip);
    game.AddGold(total);
    report.SetHighTotalSales(day, total);
    const eRestaurantGradeType previous = game.GetRestaurantGradeType(scenario.previousBest);
    const eRestaurantGradeType grade = game.GetRestaurantGradeType(total);
    // The star needs a grade above Skilled that also beats the grade of the previous best, so a
    // better total within the same grade shows none.
    if (grade > eRestaurantGradeType::Skilled && grade > previous) game.SetShowRestaurantGradeStarAnimation(true);
    // If no popup comes back, only its Init is skipped; gold and figures are booked by then.
    if (auto* popup = PopupManager::Instance().Show<ReportPopup>()) popup->Init(previous, total, scenario.previousBest);
}

void UITest::OnClickFinishUpgrade() {
    using enum eUpgradeType;
    GameManager& game = State();
    for (const eUpgradeType type : EnumValues<eUpgradeType>()) {
        // The number is fixed before the first purchase, so the loop does not depend on how
        // AddUpgrade moves the next sequence. With 5 rows and a next sequence of 2 it buys three.
        // ssize is signed, so a sequence past the end gives a negative number and no purchase.
        for (auto left = std::ssize(game.UpgradeRows(type)) - game.GetUpgradeNextSeq(type); left > 0; --left) {
            game.AddUpgrade(type, true);
        }
    }
    game.RefreshUpgradeData();
    for (const eUpgradeType stall : {Market_Drink, Market_Dessert, Market_Special}) {
        game.AddShopkeeper(UpgradePurchase::ConvertUpgradeTypeToShopkeeperSeq(stall), stall);
    }
    game.RefreshShopkeeperData();
    game.blackCatData().RefreshFreeFoodData();
    // Saved last, so that the upgrades and the stalls are stored together.
    game.SaveData_ToLocal();
}

void UITest::OnClickTutorialPopup() {
    PopupManager::Instance().Show<TutorialPopup_RichCustomer>();
}

// Changes the day's report only; no gold is added.
void UITest::AddSales(int sales) {
    State().reportData().AddSales(State().dayCount(), sales);
}

void UITest::OnClickReward() {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayEffect(eSoundEffectType::GoldCounter);
    sound.PlayEffect(eSoundEffectType::ItemMove);
    sound.PlayEffect_Pop(1);
}

void UITest::OnClickTutorialEnd() {
    // Set before the overlay closes, so that whatever the closing sets off already finds the
    // tutorial finished.
    State().SetTutorialType(eTutorialType::AllFinish);
    if (auto* overlay = PopupManager::Instance().Find<TutorialPopup>()) overlay->Close();
    State().SaveData_ToLocal();
}

void UITest::OnClickAddFoodMaterial() {
    // Each round adds one tomato through both calls, which keeps the two in step at two each.
    for (int unit = 0; unit < 2; ++unit) {
        State().AddFoodItem_Temp(eFoodCategoryType::FoodMaterial, eFoodItemType::Tomato, eFoodGradeType::Normal);
        State().AddFoodItem(eFoodCategoryType::FoodMaterial, eFoodItemType::Tomato, eFoodGradeType::Normal);
    }
}

void UITest::OnClickAddFood() {
    State().AddFood(eFoodCategoryType::Food, eFoodGradeType::Normal, 1);
}

void UITest::OnClickAddDrink() {
    State().AddFoodItem(eFoodCategoryType::Drink, eFoodItemType::Cola, eFoodGradeType::Normal);
}

void UITest::OnClickAddDessert() {
    State().AddFoodItem(eFoodCategoryType::Dessert, eFoodItemType::Candy, eFoodGradeType::Normal);
}

void UITest::OnClickClear() {
    State().ClearSaveData();
}

void UITest::OnClickUpgrade() {
    m_gameMain->Test_UIUpgrade();
}

void UITest::OnClickCall() {
    m_myRestaurant->BtnCall().SetActive(true);
}

void UITest::OnClickRefreshFloor() {
    m_myRestaurant->RefreshBuilding();
}

void UITest::OnClickRanking() {
    PluginManager::Instance().ShowRanking();
}

}  // namespace solvarra
