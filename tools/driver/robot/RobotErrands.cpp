/*
 * Does the morning's chores within one call of RunErrands rather than one tap per move. Gold from
 * the floor, the shop and the quests is fetched first, so that it is there when upgrades are
 * bought. OpenPopup, Settle and ClosePopup frame the work in each popup, and whatever opens above
 * it is handed to AnswerPopups. Their waits are bounded by seconds or glances, so a popup that
 * stays does not hold the robot for good.
 */
#include <algorithm>

#include "driver/Driver.h"
#include "driver/robot/Robot.h"
#include "driver/robot/Sight.h"

namespace solvarra {

using Sight::See;

namespace {

constexpr float kGlanceSeconds = 0.25F;
// With 0.25 seconds a glance, a waiting loop gives up after about 20 seconds, plus the time its
// taps take.
constexpr int kMostGlances = 80;
/// Long enough for the gold counter to come to rest.
constexpr float kCountingSeconds = 1.5F;

}  // namespace

void Robot::RunErrands() {
    const Node* menu = Screen("UIMenu");
    if (!See(menu, "BtnUpgrade")) return;

    if (Tap(See(Screen("UIMyRestaurant"), "BtnGold"))) Settle(*menu);
    if (See(See(menu, "BtnShop"), "Badge")) TakeFreeGold();
    if (See(See(menu, "BtnQuest"), "Badge")) {
        if (const Node* quests = OpenPopup(See(menu, "BtnQuest"), "QuestPopup")) {
            CollectRewards(*quests, "BtnGet");
            if (Tap(See(quests, "TabGrade"))) CollectRewards(*quests, "BtnGet");
            ClosePopup(*quests);
        }
    }
    while (BuyCheapestUpgrade()) continue;
    if (const Node* upgrades = Popup("UpgradePopup")) ClosePopup(*upgrades);
}

// A popup that is already open is used as it is. A null button ends the wait at once, and the
// result is then null.
Node* Robot::OpenPopup(const Node* button, std::string_view name) {
    constexpr float kMostSeconds = 5;
    if (!Popup(name)) {
        m_driver.WaitUntil([&] { return !button || CanTap(button); }, kMostSeconds);
        Tap(button);
    }
    Node* popup = Popup(name);
    if (popup) Settle(*popup);
    return popup;
}

void Robot::ClosePopup(const Node& popup) {
    for (int glances = 0; glances < kMostGlances && Sight::Shows(popup); ++glances) {
        AnswerPopups();
        m_driver.Wait(kGlanceSeconds);
    }
}

// Also takes the menu, which is no popup: it shows no CloseText to wait for, and as it is never
// met in the popup list, every popup counts as above it.
void Robot::Settle(const Node& popup) {
    const bool isPopup = popup.Parent() == Screen("PopupList");
    for (int glances = 0; glances < kMostGlances && Sight::Shows(popup); ++glances) {
        m_driver.Wait(kGlanceSeconds);
        if (AnswerPopups(&popup)) continue;
        if (!Popup("RewardEffectPopup") && !Popup("LoadingPopup") && (!isPopup || See(&popup, "CloseText"))) return;
    }
}

void Robot::CollectRewards(const Node& popup, std::string_view rewardButton) {
    constexpr int kMostRewards = 40;
    for (int taken = 0; taken < kMostRewards && ScrollAndTap(See(&popup, rewardButton)); ++taken) {
        m_driver.Wait(kCountingSeconds);
        Settle(popup);
    }
}

void Robot::TakeFreeGold() {
    const Node* shop = OpenPopup(See(Screen("UIMenu"), "BtnShop"), "ShopPopup");
    if (!shop) return;
    if (Tap(See(shop, "BtnFreeGold"))) Settle(*shop);
    ClosePopup(*shop);
}

// True means that it is worth calling again. The loop in RunErrands ends because a row that was
// refused is left out for the rest of the day.
bool Robot::BuyCheapestUpgrade() {
    constexpr int kLeastShoppingGold = 45;
    const Node* button = See(Screen("UIMenu"), "BtnUpgrade");
    m_driver.Wait(kCountingSeconds);
    if (!Popup("UpgradePopup") && !See(button, "Badge")) return false;
    const Node* upgrades = OpenPopup(button, "UpgradePopup");
    if (!upgrades) return false;

    // With 1000 gold and 200 spent yesterday, 300 is kept back and up to 700 may be paid. Before
    // any full day, a quarter is kept, here 250.
    const int shoppingGold = m_hasSeenADay ? m_yesterday.spentAtMarket * 3 / 2 : Gold() / 4;
    int mostToPay = Gold() - std::max(kLeastShoppingGold, shoppingGold);
    const Node* bestTab = nullptr;
    const Node* bestRow = nullptr;
    for (const char* name : {"TabRestaurant", "TabMarket", "TabMyCharacter"}) {
        const Node* tab = See(upgrades, name);
        if (!See(tab, "Badge") || !Tap(tab)) continue;
        for (const Node* row : Sight::Children(See(upgrades, "Content"))) {
            const int price = Sight::Number(See(row, "Price")).value_or(0);
            if (See(row, "Complete") || m_today.refused.contains(row->Name()) || price > mostToPay) continue;
            // One less than this price, so only a strictly cheaper row replaces it and the first
            // of equals stays.
            mostToPay = price - 1;
            bestTab = tab;
            bestRow = row;
        }
    }
    // The search leaves the last badged tab open, so the tab of the chosen row has to be opened
    // again before its button can be reached.
    if (!bestRow || !Tap(bestTab) || !ScrollAndTap(See(bestRow, "BtnPurchase"))) return false;
    if (!See(upgrades, "Stamp")) m_today.refused.insert(bestRow->Name());
    Settle(*upgrades);
    return true;
}

}  // namespace solvarra
