/*
 * Decides which of the three add buttons stand on the restaurant floor, opens the upgrade popup
 * when one is tapped, and plays out a purchase. EnableBtnAdd works the offers out afresh from
 * GameManager, so it has to run again once a purchase has changed the counts. A purchase has two
 * halves: a PlayPurchase method sends gold flying to the new place, and on arrival the matching
 * OnFinishedPurchase method updates the floor. The places are worked out from counts that already
 * include what was bought.
 */
#include "floor/UIMyRestaurant.h"

#include "engine/widgets/Button.h"
#include "floor/customer/CustomerController.h"
#include "floor/fixtures/UIMyRestaurantWaitingLine.h"
#include "floor/furniture/UIMyRestaurantChairGroup.h"
#include "floor/furniture/UIMyRestaurantFurnitureGroup.h"
#include "floor/furniture/UIMyRestaurantInDeco.h"
#include "floor/furniture/UIMyRestaurantTableGroup.h"
#include "framework/PopupManager.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "progression/upgrade/UpgradePopup.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

// What fits into the room before it is expanded.
constexpr int kSmallRoomChairs = 4;
constexpr int kSmallRoomDecorations = 5;

/// The level of this upgrade that the player could buy next; null if there is none, and during the tutorial.
const UpgradeData* NextLevel(eUpgradeType type) {
    const GameManager& game = GameManager::Instance();
    const int seq = game.GetUpgradeNextSeq(type);
    // The tutorial and a finished upgrade both give null, so callers need one test to know that
    // there is nothing to offer.
    if (!game.IsTutorialFinished() || game.CheckFinishedUpgrade(type, seq)) return nullptr;
    return game.GetUpgradeXMLData(type, seq);
}

/// Chairs and waiting places are levels of one upgrade, so at most one of them is on offer.
bool IsNextSeatLevel(eUpgradeRewardType reward) {
    const UpgradeData* level = NextLevel(eUpgradeType::Restaurant_Seat);
    return level && level->rewardType() == reward;
}

bool CheckBtnAdd_Chair() {
    const GameManager& game = GameManager::Instance();
    // Having a chair as the next level is not enough: with 4 chairs and no expansion the button
    // stays hidden, and after one expansion the limit no longer applies.
    return IsNextSeatLevel(eUpgradeRewardType::Chair) &&
           (game.chairCount() < kSmallRoomChairs || game.expensionCount() != 0);
}

bool CheckBtnAdd_WaitingLine() {
    return IsNextSeatLevel(eUpgradeRewardType::WaitingLine);
}

bool CheckBtnAdd_Furniture() {
    const GameManager& game = GameManager::Instance();
    return NextLevel(eUpgradeType::Restaurant_Decoration) &&
           (game.furnitureCount() < kSmallRoomDecorations || game.expensionCount() != 0);
}

/// A chair that brings its own table has the button moved towards that table.
Vec2 ChairButtonOffset(int chairCount) {
    // The count is of chairs already there, so case 2 places the button for the third chair.
    switch (chairCount) {
        case 2: return {0, -40};
        case 4: return {-40, 0};
        case 6: return {40, 0};
        default: return {};
    }
}

/// The first three decorations stand close behind the front wall.
Vec2 FurnitureButtonOffset(int furnitureCount) {
    // Counts 0 and 1 give 30, count 2 gives 20, and from 3 on there is no shift.
    return {0, furnitureCount < 2 ? 30 : furnitureCount == 2 ? 20 : 0};
}

/// Where the gold flies when the line gains its `count`-th place or fan.
Vec2 EndOfLine(int count) {
    // Counted from 1: the first place is the line's own position, the third lies 160 lower in y.
    return GameManager::Instance().GetWaitingLinePosition() - Vec2{0, 80 * (count - 1)};
}

void ShowUpgrade(eUpgradeType item) {
    if (auto* popup = PopupManager::Instance().Show<UpgradePopup>()) popup->Init(eUpgradeType::Restaurant, item);
}

}  // namespace

void UIMyRestaurant::AddButton::Show(Vec2 position) const {
    button->SetActive(true);
    button->GetNode().SetLocalPosition(position);
    bounce->PlayAnimation();
}

void UIMyRestaurant::AddButton::Hide() const {
    bounce->StopAnimation();
    button->SetActive(false);
}

void UIMyRestaurant::EnableBtnAdd() {
    const GameManager& game = GameManager::Instance();
    // Hiding everything first removes an offer that no longer holds; those that still do are
    // placed anew.
    DisableBtnAdd();
    if (CheckBtnAdd_Chair()) m_btnAddChair.Show(m_chair->GetNextChairPosition() + ChairButtonOffset(game.chairCount()));
    if (CheckBtnAdd_WaitingLine()) m_btnAddWaitingLine.Show(m_waitingLine->GetNextWaitingLinePosition());
    if (CheckBtnAdd_Furniture()) {
        m_btnAddFurniture.Show(m_furniture->GetNextFurniturePosition() + FurnitureButtonOffset(game.furnitureCount()));
    }
}

void UIMyRestaurant::DisableBtnAdd() {
    // The list holds copies of the three structs, which is enough because a copy points to the
    // same button and animation.
    for (const AddButton& offer : {m_btnAddChair, m_btnAddWaitingLine, m_btnAddFurniture}) offer.Hide();
}

void UIMyRestaurant::OnClickBtnAddChair() {
    // Checked again on the tap, since the button may have been shown before the state changed. The
    // waiting line opens the same seat upgrade, so the reward type tells the two apart.
    if (CheckBtnAdd_Chair()) ShowUpgrade(eUpgradeType::Restaurant_Seat);
}

void UIMyRestaurant::OnClickBtnAddWaitingLine() {
    if (CheckBtnAdd_WaitingLine()) ShowUpgrade(eUpgradeType::Restaurant_Seat);
}

void UIMyRestaurant::OnClickBtnAddFurniture() {
    if (CheckBtnAdd_Furniture()) ShowUpgrade(eUpgradeType::Restaurant_Decoration);
}

// Without the popup the arrival step runs at once, so the floor is still updated when the effect
// can't be shown.
void UIMyRestaurant::FlyGoldTo(Vec2 position, void (UIMyRestaurant::*onArrival)()) {
    if (auto* light = PopupManager::Instance().Show<UseGoldEffectPopup>()) {
        light->PlayUseGoldEffectAnimation({}, position, {this, [this, onArrival](int) { (this->*onArrival)(); }});
    } else {
        (this->*onArrival)();
    }
}

void UIMyRestaurant::PlayPurchaseFurniture() {
    FlyGoldTo(m_furniture->GetLastFurniturePosition(), &UIMyRestaurant::OnFinishedPurchaseFurniture);
}

void UIMyRestaurant::OnFinishedPurchaseFurniture() {
    // The new piece is enabled before EnableBtnAdd asks the same group for the next position.
    m_furniture->EnableNextFurniture();
    EnableBtnAdd();
}

void UIMyRestaurant::PlayPurchaseChair() {
    // Takes the offers away while the gold is flying; OnFinishedPurchaseChair brings back those
    // that still hold.
    DisableBtnAdd();
    FlyGoldTo(m_chair->GetLastChairPosition(), &UIMyRestaurant::OnFinishedPurchaseChair);
}

void UIMyRestaurant::OnFinishedPurchaseChair() {
    m_table->Init();
    m_chair->RefreshChairList();
    m_inDeco->RefreshBottomDeco();
    // Seats are numbered from 0 and the count includes the new chair, so buying the fifth adds
    // seat 4.
    m_seats.AddSeat(GameManager::Instance().chairCount() - 1);
    EnableBtnAdd();
}

void UIMyRestaurant::PlayPurchaseWaitingLine() {
    FlyGoldTo(EndOfLine(GameManager::Instance().waitingLineCount()), &UIMyRestaurant::OnFinishedPurchaseWaitingLine);
}

void UIMyRestaurant::OnFinishedPurchaseWaitingLine() {
    ShowWaitingLine();
    EnableWaitingLine();
    EnableBtnAdd();
}

void UIMyRestaurant::PlayPurchaseFanCustomer() {
    FlyGoldTo(EndOfLine(GameManager::Instance().fanCustomerCount()), &UIMyRestaurant::OnFinishedPurchaseFanCustomer);
}

void UIMyRestaurant::OnFinishedPurchaseFanCustomer() {
    // The buttons need no refresh here, as none of their checks depends on the number of fans.
    m_customerController->PurchaseFanCustomer();
}

}  // namespace solvarra
