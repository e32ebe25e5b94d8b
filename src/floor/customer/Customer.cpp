/*
 * Takes a guest through its order: it draws the dishes, shows the bubble and the progress bar, and
 * reports taps to the floor and to the player's character. The state in m_customerType decides
 * what a tap means, so each stage of the service has to set it. The owner moves the guest on from
 * stage to stage by calling these methods, while short waits run on m_timers. Init has to come
 * first whenever a customer is taken for a new visit, since it clears the order, the flags and the
 * looks left by the previous one.
 */
#include "floor/customer/Customer.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "floor/TutorialHint.h"
#include "floor/customer/CustomerAlertBox.h"
#include "floor/customer/CustomerRoutes.h"
#include "framework/MessageManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNBarAnimation.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNCharacterMoveWayPointAnimation.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kTapSide = 80;
constexpr float kRichTapSide = 100;
constexpr float kProgressFadeTime = 0.2F;
/// Lets the door open first.
constexpr float kEnterPause = 0.5F;

void Loop(QNSpriteAnimation& animation, const GameManager::Frames& frames, float frameTime) {
    animation.StopSpriteAnimation();
    animation.Init(frameTime, 0, true, true, frameTime);
    animation.SetSpriteImageArr(frames);
    animation.PlaySpriteAnimation();
}

}  // namespace

void Customer::Awake() {
    // The bubble is given the same handler when it opens, so a tap on the body and one on the
    // bubble are treated alike.
    m_btn->SetOnClick({this, &Customer::OnClickBtn});
    JoinTickList();
}

void Customer::Init(int customerIndex, int imagIndex, eCustomerSpecialType specialType) {
    // Comes first so that no walk or timer from the previous use can act on the new customer.
    StopWalking();
    m_customerIndex = customerIndex;
    m_imagIndex = imagIndex;
    m_canvasGroupAni->Init(1);
    HideAlertBox();
    m_alertBox->Init();
    m_moveWayPointAni->SetTimeOverPauseTime_Long();
    m_progressBoxAni->SetActive(false);
    // Goes together with switching the box off: were it left true, the next
    // StopProgressBarAnimation would play a fade-out for a box that is not showing.
    m_isProgressShown = false;

    m_order = {};
    m_courseType = eFoodCategoryType::Food;
    m_checkPinkCat = false;
    m_isAlreayClickWaitingPayment = false;
    m_checkShowReportPopup = false;
    SetSpecialType(specialType);
}

void Customer::SetSpecialType(eCustomerSpecialType specialType) {
    m_specialType = specialType;
    m_sparkleTime = 0;
    // Undoes what PlaySpriteAnimation does for a rich guest, which widens the tap area from 80 to
    // 100 and turns the white image on. Without this a reused customer would keep both.
    m_btn->GetNode().SetSize({kTapSide, kTapSide});
    m_img->GetNode().SetSize(GameManager::GetSpriteSize(*m_img, 5));
    m_effectWhite->SetActive(false);
    if (specialType == eCustomerSpecialType::RichCustomer)
        SendPosition(eMessageType::UIMyRestaurant_RichCustomerSparkleEffect);
}

void Customer::QN_OnUpdate() {
    // One that has gone back to its pool unpaid leaves no sparkles behind.
    if (m_specialType != eCustomerSpecialType::RichCustomer || !IsActiveSelf()) return;
    m_sparkleTime += Time::DeltaTime();
    if (m_sparkleTime < SPARKLE_PAUSE_TIME) return;
    // Starts again from zero and drops the excess, so the real pause depends on the frame rate:
    // with frames of 0.15 seconds a sparkle comes every 0.3 seconds, not every 0.2.
    m_sparkleTime = 0;
    SendPosition(eMessageType::UIMyRestaurant_RichCustomerSparkleEffect);
}

Vec2 Customer::Position() const {
    // Relative to the parent, and therefore a screen position only while the parent node sits at
    // the screen's origin.
    return GetNode().LocalPosition();
}

float Customer::GetImageHeight() const {
    return m_img->GetNode().Size().y;
}

void Customer::SendPosition(eMessageType type) const {
    Send(eMessageReceiver::UIMyRestaurant, type, Position().x, Position().y);
}

// Picks the frames by the current m_directionType, so the facing has to be set before the call. If
// there are no frames the body stops and the method returns before it touches the white effect.
void Customer::PlaySpriteAnimation(eCharacterMoveType moveType, float frameTime) {
    GameManager& game = GameManager::Instance();
    const GameManager::Frames frames = game.GetCharacterSpriteArr(m_imagIndex, m_directionType, moveType);
    if (frames.empty()) {
        m_ani->StopSpriteAnimation();
        Log::Warning("Customer:: PlaySpriteAnimation - m_imagIndex: {0}, m_directionType: {1}, moveType: {2}",
                     m_imagIndex, EnumName(m_directionType), EnumName(moveType));
        return;
    }
    Loop(*m_ani, frames, frameTime);
    if (m_specialType != eCustomerSpecialType::RichCustomer) return;

    m_btn->GetNode().SetSize({kRichTapSide, kRichTapSide});
    m_effectWhite->SetActive(true);
    m_effectWhite->SetColor(Color::White(0));
    Loop(*m_effectWhiteAni, game.GetCharacterWhiteSpriteArr(m_imagIndex, m_directionType, moveType), kFrameTime);
    m_effectWhiteFadeAni->PlayAnimation();
}

// Keeps the addresses of the three nodes, which must therefore outlive the visit. When it returns
// false, the index, the seat and the nodes have already been replaced and the bubble is on its way
// out, but the state is unchanged and no walk has been scheduled; the caller has to decide what
// becomes of the guest.
bool Customer::PlayEnterRestaurantAnimation(int customerIndex, int seatSeq, Node& frontChairPos, Node& frontTablePos,
                                            Node& frontCounterPos) {
    m_customerIndex = customerIndex;
    m_seatSeq = seatSeq;
    m_frontChairPos = &frontChairPos;
    m_frontTablePos = &frontTablePos;
    m_frontCounterPos = &frontCounterPos;
    DisableBtnClick();
    DisableAlertBox();
    m_directionType = eDirectionType::Back;

    // Adds to m_order without clearing it, and relies on Init having emptied it. A course may
    // yield nothing, so the visit starts with the first one that did.
    for (const eFoodCategoryType course : CustomerOrder::kCourses) m_order.Draw(course);
    if (m_order.FirstCourse() == eFoodCategoryType::None) return false;
    m_courseType = m_order.FirstCourse();
    // A step forward still pending from the waiting line would otherwise pull the guest away from
    // its walk to the seat.
    CancelStepInLine();
    m_timers.After(kEnterPause, [this] { PlayEnterRestaurantAnimation(); });
    // Set at once, not after the pause, so a tap in that half second no longer counts as one on a
    // guest in the line.
    m_customerType = eCustomerType::Walk_To_Seat;
    return true;
}

void Customer::StartWaitingOrderAnimation() {
    const float seconds = GameManager::Instance().GetCustomerOrderDishSpeed();
    // The timer and the bar get the same number of seconds, so the bar fills up just as the order
    // appears.
    m_timers.After(seconds, [this] { StartOrderAnimation(); });
    ShowProgressBarAnimation(seconds);
}

void Customer::StartOrderAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::OrderFood);
    // Shows the latest dish drawn for the current course. For a further dish, the course and the
    // draw must therefore be settled before this is called.
    ShowAlertBox().PlayAlertBoxAnimation_WaitingFood(m_seatSeq, m_courseType, GetFoodOrderIndex(),
                                                     {this, &Customer::OnClickBtn});
    StopProgressBarAnimation();
    m_customerType = eCustomerType::InOrder;
    AdvanceTutorial(eTutorialType::ContinueBusiness, eTutorialType::ContinueBusiness_FoodOrder);
}

void Customer::PlayCustomerGetFood() {
    m_customerType = eCustomerType::Eating;
    DisableAlertBox();
}

void Customer::PlayEatFood() {
    // The bar only displays the time; nothing here ends the meal when it is full. The owner does
    // that with StopEatFood.
    ShowProgressBarAnimation(GameManager::Instance().GetCustomerEatingSpeed(m_courseType, GetFoodOrderIndex()));
}

int Customer::GetTotalPrice(int& foodPrice, int& drinkPrice, int& dessertPrice) const {
    const int food = m_order.Price(eFoodCategoryType::Food);
    const int drink = m_order.Price(eFoodCategoryType::Drink);
    const int dessert = m_order.Price(eFoodCategoryType::Dessert);
    // With foodPrice at 100 and an order of 30 for food and 20 for a drink, foodPrice becomes 130,
    // drinkPrice grows by 20 and the result is 50. The caller has to give the totals a starting
    // value.
    foodPrice += food;
    drinkPrice += drink;
    dessertPrice += dessert;
    return food + drink + dessert;
}

void Customer::ShowProgressBarAnimation(float seconds) {
    m_progressBoxAni->SetActive(true);
    // Placed by seat, so m_seatSeq must be set before the bar is shown.
    m_progressBoxAni->GetNode().SetLocalPosition(CustomerRoutes::GetOverHeadPosition(m_seatSeq));
    m_progressBoxAni->PlayAppearAnimation(kProgressFadeTime);
    m_progressBar->Init(0, 1, seconds);
    m_progressBar->PlayBarAnimation();
    m_isProgressShown = true;
}

// May be called twice in a row, as when StopEatFood is followed by
// PlayAlertBoxAnimation_WaitingGoToPayment; just the first call fades the box.
void Customer::StopProgressBarAnimation() {
    m_progressBar->StopBarAnimation();
    // A fade-out starts from opaque, so a second one would make the box flash up.
    if (std::exchange(m_isProgressShown, false)) m_progressBoxAni->PlayDisappearAnimation(kProgressFadeTime);
}

CustomerAlertBox& Customer::ShowAlertBox() {
    m_alertBox->SetActive(true);
    return *m_alertBox;
}

void Customer::HideAlertBox() {
    m_alertBox->SetActive(false);
}

void Customer::DisableAlertBox() {
    // The box is switched off by the callback, so that the animation can be seen; HideAlertBox
    // alone does it at once.
    m_alertBox->PlayDisappearAnimation({this, &Customer::HideAlertBox});
}

void Customer::DisableBtnClick() {
    m_alertBox->DisableBtnClick();
}

void Customer::EnableAlertBoxClick() {
    ShowAlertBox().EnableBtnClick();
}

void Customer::ChangeCustomerAlertBox_StandByNextStep(int seatSeq) {
    ShowAlertBox().ChangeCustomerAlertBox_StandByNextStep(seatSeq);
}

void Customer::ChangeCustomerAlertBox_StandByNextStep_Payment(int waitingSeq) {
    // Place 0 is the head of the counter line; guests behind it are left as they are.
    if (waitingSeq == 0) ChangeCustomerAlertBox_StandByNextStep(0);
}

void Customer::PlayAlertBoxAnimation_WaitingGoToPayment() {
    m_customerType = eCustomerType::Waiting_GoToPayment;
    StopProgressBarAnimation();
    ShowAlertBox().PlayAlertBoxAnimation_WaitingGoToPayment(m_seatSeq, {this, &Customer::OnClickBtn});
}

void Customer::PlayAlertBoxAnimation_Payment() {
    // Can be asked for repeatedly: it does nothing once the payment has been tapped, for a guest
    // behind the first, or while a bubble is still active, so a running one is not restarted.
    if (m_isAlreayClickWaitingPayment || m_waitingSeq != 0 || m_alertBox->IsActiveSelf()) return;
    ShowAlertBox().PlayAlertBoxAnimation_Payment({this, &Customer::OnClickBtn});
}

// Sends messages and leaves m_customerType alone; moving on to the next state is up to the
// receivers. The sound plays on every tap, even in states such as walking or eating where nothing
// else happens.
void Customer::OnClickBtn() {
    using enum eMessageType;
    constexpr eMessageReceiver kFloor = eMessageReceiver::UIMyRestaurant;
    SoundManager::Instance().PlayEffect(eSoundEffectType::CustomerClick);
    const eTutorialType step = GameManager::Instance().tutorialType();
    switch (m_customerType) {
        case eCustomerType::Waiting_OpenRestaurant:
            SendPosition(UIMyRestaurant_FanCustomerHeart);
            Send(kFloor, m_checkPinkCat ? UIMyRestaurant_ShowAlertBox_PinkCatWaitingLine
                                        : UIMyRestaurant_ShowAlertBox_CustomerWaitingLine);
            break;
        case eCustomerType::Waiting_Enter: Send(kFloor, UIMyRestaurant_ShowAlertBox_CustomerWaitingEmptySeat); break;
        case eCustomerType::InOrder:
            // The tutorial's first guest is seen through to its payment before another is served.
            if (step >= eTutorialType::StandByEatFood && step <= eTutorialType::FoodPayment) break;
            Send(eMessageReceiver::MyCharacter, MyCharacter_ServeFood, m_seatSeq, m_customerIndex, ToInt(m_courseType));
            Send(kFloor, UIMyRestaurant_StopSupportClick);
            break;
        case eCustomerType::Waiting_GoToPayment:
            Send(kFloor, UIMyRestaurant_ShowAlertBox_CustomerWaitingGotoPayment);
            break;
        case eCustomerType::Waiting_Payment:
            if (step >= eTutorialType::FoodPayment) Send(kFloor, UIMyRestaurant_CustomerGoToPayment, m_customerIndex);
            break;
        default: break;
    }
}

}  // namespace solvarra
