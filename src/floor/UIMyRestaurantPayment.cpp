/*
 * Takes the guests at the counter through payment one by one and winds the day down after the
 * last. PlayPaymentFood books the bill of the guest at the head and sets a timer; when it runs
 * out, a routine shows the coins, sends the guest out and either sets a timer for the next payment
 * or dismisses MyCharacter and looks at whether the day is over. The remaining methods keep the
 * count of food left per course, raise the sold-out sign, close the day and choose the next step
 * of the tutorial.
 */
#include "floor/UIMyRestaurant.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "floor/customer/CustomerController.h"
#include "floor/fixtures/UIMyRestaurantBtnCall.h"
#include "floor/fixtures/UIMyRestaurantDoor.h"
#include "floor/food/UIMyRestaurantRemainFood.h"
#include "floor/visitors/Animal.h"
#include "floor/visitors/BlueCat.h"
#include "floor/visitors/PinkCat.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "popups/effects/PaymentEffectPopup.h"
#include "screens/title/UITitleCustomerController.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr int kRichFactor = 2;
constexpr float kDoubleEffectTime = 0.2F;
constexpr float kExitDelay = 0.1F;
constexpr float kNextPaymentDelay = 0.2F;
/// From the last guest's leaving to the end of the business.
constexpr float kDayEndDelay = 1.5F;
constexpr float kSoldOutFadeTime = 0.5F;
constexpr float kSoldOutDelay = 1;
constexpr int kSoldOutMinFontSize = 20;
/// The guided first day ends after this many guests.
constexpr int kTutorialGuests = 2;

/// What a guest pays, in all and by course.
struct Bill {
    // The courses are booked separately from the total, so all four amounts have to be scaled
    // alike.
    int total = 0;
    int food = 0;
    int drink = 0;
    int dessert = 0;
};

Bill BillOf(const CustomerController& guests, int customerIndex) {
    Bill bill;
    // The call returns the total and fills in the three courses through its arguments, so it must
    // come before they are read. For a rich guest, courses of 30, 20 and 10 with a total of 60
    // become 60, 40, 20 and 120.
    bill.total = guests.GetTotalPrice(customerIndex, bill.food, bill.drink, bill.dessert);
    const int factor = guests.CheckCustomerRich(customerIndex) ? kRichFactor : 1;
    return {bill.total * factor, bill.food * factor, bill.drink * factor, bill.dessert * factor};
}

}  // namespace

// Runs once per guest and is called again by timer until the counter line is empty.
void UIMyRestaurant::PlayPaymentFood() {
    if (!m_customerController->CheckPaymentCustomer()) {
        // There is nothing to book, but the cat must not be left standing at the till.
        QNTimerController::Instance().PlayTimerAnimation(0, {this, &UIMyRestaurant::DismissCashier});
        return;
    }
    GameManager& game = GameManager::Instance();
    const int customerIndex = m_customerController->GetCharacterIndex_FromCounterCustomerList();
    const Bill bill = BillOf(*m_customerController, customerIndex);
    ReportData& report = game.reportData();
    // The sale is booked when the payment starts, not when it ends. The routine that follows shows
    // the same amount and must not book it again.
    report.AddSales(game.dayCount(), bill.total);
    report.AddSales_Food(game.dayCount(), bill.food);
    report.AddSales_Drink(game.dayCount(), bill.drink);
    report.AddSales_Dessert(game.dayCount(), bill.dessert);

    // Hides an alert at once, without its fade. The timer that ShowAlertBox set may still fire,
    // and PlayDisappearAlertBoxAnimaiton then finds the box inactive and returns.
    m_alertBoxAni->SetActive(false);
    m_customerController->DisableAlertBox(customerIndex);
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_ShowPaymentProgressBarAnimation);
    // The value called a speed is used as a duration: a larger one makes the payment take longer.
    QNTimerController::Instance().PlayTimerAnimation(game.myCharacterPaymentSpeed(),
                                                     {this, &UIMyRestaurant::OnFinishedPaymentFood});
}

void UIMyRestaurant::OnFinishedPaymentFood() {
    // The steps that follow have to wait between one another, which a plain timer callback cannot
    // do.
    StartRoutine(PlayPaymentEffectAnimation());
}

Routine UIMyRestaurant::PlayPaymentEffectAnimation() {
    CustomerController& guests = *m_customerController;
    // The index is taken once and kept over all the waits below, since the head of the list
    // changes when this guest leaves.
    const int customerIndex = guests.GetCharacterIndex_FromCounterCustomerList();
    // The head of the line may have been overtaken on the way here, and must not leave straight across the tables.
    while (guests.GetCustomerType(customerIndex) == eCustomerType::GoToPayment) co_await NextFrame();

    // Works the bill out anew with BillOf, so the coins include the doubling for a rich guest just
    // as the booked sale does.
    const int totalPrice = BillOf(guests, customerIndex).total;
    // The doubling effect gets its own pause, so a rich guest leaves after 0.3 seconds and the
    // others after 0.1.
    if (guests.CheckCustomerRich(customerIndex)) {
        guests.PlayRichCustomerDoubleAnimation();
        co_await Seconds(kDoubleEffectTime);
    }
    // Without a popup no coins are shown, but the guest still has to go, or the line would stand
    // still.
    if (auto* coins = PopupManager::Instance().Show<PaymentEffectPopup>())
        coins->Init(customerIndex, eRewardType::Gold, totalPrice);
    co_await Seconds(kExitDelay);

    guests.PlayMoveAnimation_ExitRestaurant(customerIndex);
    m_door->SetOnTriggerDoorRightCallback(customerIndex);
    m_door->PlayOpenDoorRightAnimation();

    // Asked only after the guest has been sent out, so that it stands for those who still have to
    // pay.
    if (guests.GetCounterCustomerListCount() >= 1) {
        Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_StopPaymentProgressBarAnimation);
        QNTimerController::Instance().PlayTimerAnimation(kNextPaymentDelay, {this, &UIMyRestaurant::PlayPaymentFood});
    } else {
        DismissCashier();
        // With the counter empty, there may still be guests at the tables. The day's end is
        // considered only when they have gone too.
        if (!guests.CheckRemainEnterCustomer()) StartRoutine(OnLastGuestLeft());
    }
}

void UIMyRestaurant::DismissCashier() {
    StartSupportClick();
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_OnFinishedPaymentFood);
}

Routine UIMyRestaurant::OnLastGuestLeft() {
    GameManager& game = GameManager::Instance();
    if (game.gameStatusType() == eGameStatusType::FinishRestaurant) {
        // The status changes before the wait. PlayCustomerEnterRestaurant refuses guests in the
        // Report state, so nobody can slip in during these 1.5 seconds.
        game.SetGameStatusType(eGameStatusType::Report);
        co_await Seconds(kDayEndDelay);
        Send(eMessageReceiver::GameMain, eMessageType::GameMain_ShowReportPopup);
    } else if (game.gameStatusType() == eGameStatusType::OpenRestaurant && game.GetTodayItemListCount() <= 0) {
        Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_EndDayTime);
        co_await Seconds(kDayEndDelay);
        // In the tutorial the day is not ended from here; Tutorial_CheckContinueBusiness sends
        // this message itself.
        if (game.IsTutorialFinished()) Send(eMessageReceiver::GameMain, eMessageType::GameMain_FinishDayTime);
    }
}

void UIMyRestaurant::RefreshRemainFoodCount_AtInventory() {
    for (RemainItem& item : m_remainItems) {
        // Takes the stock as the starting count. From then on RefreshRemainItem counts down
        // without asking the inventory again.
        item.count = GameManager::Instance().GetInventoryCount(item.category);
        item.popUp->SetActive(false);
    }
}

// The drink and dessert bubbles stay hidden until their tutorial flag is set; food has no such
// condition.
void UIMyRestaurant::ShowRemainCount(const RemainItem& item) const {
    const GameManager& game = GameManager::Instance();
    if (item.category == eFoodCategoryType::Drink && !game.checkTutorial_DrinkFurniture()) return;
    if (item.category == eFoodCategoryType::Dessert && !game.checkTutorial_DessertFurniture()) return;
    item.popUp->SetActive(true);
    item.popUp->PlayCurrentRemainFoodAni(item.count);
}

void UIMyRestaurant::RefreshRemainItem(eFoodCategoryType category) {
    if (const auto item = std::ranges::find(m_remainItems, category, &RemainItem::category);
        item != m_remainItems.end()) {
        // Stops at zero, so a surplus message cannot push the count to -1.
        item->count = std::max(item->count - 1, 0);
        ShowRemainCount(*item);
    }
    // One course with something left is enough to go on: 0, 2 and 0 returns here, while 0, 0 and 0
    // sends the guests away.
    if (std::ranges::any_of(m_remainItems, [](const RemainItem& item) { return item.count > 0; })) return;

    // This call writes "FinishSales" on the sign. While the restaurant is open, the next line
    // replaces it with "FoodSoldOut", so the two must keep their order.
    PlayMoveAllCustomer_BreakAway();
    if (GameManager::Instance().gameStatusType() == eGameStatusType::OpenRestaurant) ShowSoldOutBox("FoodSoldOut");
}

void UIMyRestaurant::ShowSoldOutBox(std::string_view key) {
    // Only the first call places the sign and fades it in. Later ones change the text of the sign
    // that is already up.
    if (!m_soldOutBoxAni->IsActiveSelf()) {
        m_soldOutBoxAni->SetActive(true);
        m_soldOutBoxAni->GetNode().SetLocalPosition(GameManager::Instance().GetWaitingLinePosition());
        m_soldOutBoxAni->PlayAppearAnimation(kSoldOutFadeTime, kSoldOutDelay);
    }
    GameManager::LocalizeText(m_soldOutText, kSoldOutMinFontSize);
    m_soldOutText->SetText(Localize(key));
}

// True only if this very call raised the sign, so a caller can tie a one-time step to it.
bool UIMyRestaurant::ShowSoldOut() {
    if (GameManager::Instance().gameStatusType() != eGameStatusType::OpenRestaurant || m_soldOutBoxAni->IsActiveSelf())
        return false;
    ShowSoldOutBox("FoodSoldOut");
    return true;
}

void UIMyRestaurant::FinishDayTime() {
    GameManager& game = GameManager::Instance();
    m_btnCall->SetActive(false);
    m_beforCustomerController->StopCustomerTimer();
    m_customerController->FinishDayTime();
    StopSupportClick();
    m_blueCatWait = {};
    if (m_blueCat && m_blueCat->IsActiveSelf()) m_blueCat->StopAnimation();
    // From here on IsPinkCatNext is false, and the cat is no longer let in past the sold-out
    // check.
    game.SetCheckPinkCat(false);
    game.RefreshFirstCowGoldTime();
    m_cow->SetMyCharacterFeverTime(false);
    m_cow->EnableGold();
    if (m_pinkCat) m_pinkCat->StopFeverTimeAnimation();
}

void UIMyRestaurant::PlayMoveAllCustomer_BreakAway() {
    ShowSoldOutBox("FinishSales");
    m_door->SetCloseDoorLeft();
    m_customerController->PlayMoveAllCustomer_BreakAway();
    DisableWaitingLine();
}

void UIMyRestaurant::Tutorial_CheckContinueBusiness() {
    GameManager& game = GameManager::Instance();
    // Each step below changes the tutorial type, so repeated messages do nothing until it is
    // ContinueBusiness again.
    if (game.tutorialType() != eTutorialType::ContinueBusiness || !IsMyCharacterIdle()) return;

    if (game.reportData().GetNumberOfCustomer(game.dayCount()) >= kTutorialGuests) {
        // Enough guests have been counted, but some are still inside. The step is tried again with
        // the next message.
        if (m_customerController->CheckRemainEnterCustomer()) return;
        game.SetTutorialType(eTutorialType::Report);
        Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_EndDayTime);
        Send(eMessageReceiver::GameMain, eMessageType::GameMain_FinishDayTime);
        return;
    }
    // The order of the tests is a ranking: a guest who wants to order comes before one who wants
    // to pay, and calling new guests comes last. If none applies, no popup appears.
    if (m_customerController->GetFirstEnterCustomerType() == eCustomerType::InOrder) {
        game.SetTutorialType(eTutorialType::ContinueBusiness_FoodOrder);
    } else if (IsAnyoneReadyToPay()) {
        game.SetTutorialType(eTutorialType::ContinueBusiness_FoodPayment);
    } else if (m_btnCall->CheckBtnCallCount()) {
        game.SetTutorialType(eTutorialType::ContinueBusiness_CallCustomer);
    } else {
        return;
    }
    TutorialPopup::Appear();
}

bool UIMyRestaurant::IsAnyoneReadyToPay() const {
    return m_customerController->GetCounterCustomerListCount() >= 1 ||
           m_customerController->GetWaitingGoToPaymentListCount() >= 1;
}

}  // namespace solvarra
