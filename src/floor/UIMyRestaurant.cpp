/*
 * Sets up the restaurant screen and takes it from one day to the next. Init prepares it off to the
 * side, PlayAppearAnimation slides it in and starts the guests' timer, OpenRestaurant begins
 * business, and ResetRestart prepares the next morning. Init and ResetRestart both go through
 * ClearFloor, which resets guests, seats and food. The pictures of the building are chosen anew
 * from the expansion count whenever RefreshBuilding runs.
 */
#include "floor/UIMyRestaurant.h"

#include "floor/customer/CustomerController.h"
#include "floor/effects/CheeringEffect.h"
#include "floor/effects/CustomerTip.h"
#include "floor/effects/EatEffect.h"
#include "floor/effects/OneMoreFood.h"
#include "floor/effects/UIMyRestaurantHeart.h"
#include "floor/fixtures/UIMyRestaurantBtnCall.h"
#include "floor/fixtures/UIMyRestaurantCounter.h"
#include "floor/fixtures/UIMyRestaurantDoor.h"
#include "floor/fixtures/UIMyRestaurantWaitingLine.h"
#include "floor/food/UIMyRestaurantFoodGroup.h"
#include "floor/furniture/UIMyRestaurantChairGroup.h"
#include "floor/furniture/UIMyRestaurantFurnitureGroup.h"
#include "floor/furniture/UIMyRestaurantInDeco.h"
#include "floor/furniture/UIMyRestaurantTableGroup.h"
#include "floor/furniture/UIMyRestaurantWall.h"
#include "floor/grade/UIMyRestaurantGrade.h"
#include "floor/visitors/Animal.h"
#include "floor/visitors/BlueCat.h"
#include "floor/visitors/PinkCat.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/kit/Kit.h"
#include "platform/Random.h"
#include "screens/title/UITitleCustomerController.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

constexpr float kSlideTime = 0.2F;
constexpr float kCallHintDelay = 0.3F;
constexpr float kArtScale = 5;

// From a day count of 7 on, opening may start the wait for the blue cat, which then lasts between
// 20 and 40 seconds.
constexpr int kBlueCatFirstDay = 7;
constexpr int kBlueCatPercent = 15;
constexpr float kBlueCatEarliest = 20;
constexpr float kBlueCatLatest = 40;

/// Shows the picture `name`00 or, after the expansion, `name`01.
void ShowByExpansion(Image& image, std::string_view name) {
    GameManager& game = GameManager::Instance();
    // With an expansion count of 1, "UIRestaurantRoad" becomes "UIRestaurantRoad01". The sprite
    // goes in first because the size is then worked out from the image.
    image.SetSprite(game.GetSprite(Format("{0}{1:00}", name, game.expensionCount()), "Background"));
    image.GetNode().SetSize(GameManager::GetSpriteSize(image, kArtScale));
}

}  // namespace

void UIMyRestaurant::Awake() {
    // Each handler keeps a reference to its entry in the member array, so a tap shows the count of
    // that moment and not the one from when the handler was set.
    for (RemainItem& item : m_remainItems) item.button->SetOnClick({this, [this, &item] { ShowRemainCount(item); }});
    m_btnAddChair.button->SetOnClick({this, &UIMyRestaurant::OnClickBtnAddChair});
    m_btnAddWaitingLine.button->SetOnClick({this, &UIMyRestaurant::OnClickBtnAddWaitingLine});
    m_btnAddFurniture.button->SetOnClick({this, &UIMyRestaurant::OnClickBtnAddFurniture});
    MessageManager::Instance().AttachListener(eMessageReceiver::UIMyRestaurant, this);
    PositionManager::Instance().AddPositionableObject(this);
    JoinTickList();
}

// PlayAppearAnimation starts the customer timer again, whereas the way back from Solvarra only
// slides the screen.
void UIMyRestaurant::OnDisable() {
    m_paperAni->SetActive(false);
    m_beforCustomerController->StopCustomerTimer();
}

void UIMyRestaurant::Init() {
    GetNode().SetLocalPosition(UI_FROM_POS);
    m_feverGroup->SetActive(false);
    m_paperAni->SetActive(false);
    m_alertAppearAni->SetActive(false);
    RefreshBuilding();
    m_table->Init();
    m_restaurantGrade->Init();
    ClearFloor();

    m_waitingLine->Init();
    m_waitingLine->SetActive(false);
    // Until the first day is over the line stays hidden here; ResetRestart shows it the next
    // morning.
    if (GameManager::Instance().IsFirstDayOver()) ShowWaitingLine();
    DisableWaitingLineFloor();

    // The cow outlives a second `Init`: it is made and set up once, and after that only its
    // animation is started again.
    if (!m_cow) {
        m_cow = &Instantiate<Animal>(*m_bottomCowGroup, "Cow");
        m_cow->Init(eShopItemType::Cow);
    }
    m_cow->PlayAnimalAnimation();

    m_heartAni->Init();
    m_oneMoreFood->Init();
    m_customerTip->Init();
    m_eatEffect->Init();
    m_cheeringEffect->Init();
    // An empty countdown is not running, so neither the finger nor the blue cat can come from a
    // wait begun earlier.
    m_supportClick = {};
    m_blueCatWait = {};
    if (m_blueCat) m_blueCat->SetActive(false);
    DisableBtnAdd();
}

void UIMyRestaurant::ClearFloor() {
    m_customerController->Init();
    // Seats are numbered from 0, so three chairs give the empty seats 0, 1 and 2.
    m_seats.InitSeatList(GameManager::Instance().chairCount());
    m_beforCustomerController->Init();
    m_food->Init();
    // A band that is still dancing would end by sending off one of the new day's guests.
    if (m_pinkCat) m_pinkCat->Init();

    m_furniture->RefreshFurniture();
    RefreshRemainFoodCount_AtInventory();
    m_chair->RefreshChairList();
    m_counter->Init();
    m_door->SetCloseDoorLeft();
    m_alertBoxAni->SetActive(false);
    m_soldOutBoxAni->SetActive(false);
    m_btnCall->SetActive(false);
    m_btnCall->Init({this, &UIMyRestaurant::RefreshBtnCall});
    m_tempCustomerSpecialType = eCustomerSpecialType::None;
}

void UIMyRestaurant::OpenRestaurant() {
    const GameManager& game = GameManager::Instance();
    m_counter->PlayAppearCounterAnimation();
    for (RemainItem& item : m_remainItems) {
        // The count has to be stored before ShowRemainCount, which is handed the whole item. A
        // course with nothing to serve shows no number at opening.
        item.count = game.GetTodayItemListCount(item.category);
        if (item.count > 0) ShowRemainCount(item);
    }
    // Guests may have lined up before opening; the first of them is let in now, towards the empty
    // seat that was added earliest.
    if (m_customerController->GetWaitingCustomerCount() > 0) PlayCustomerEnterRestaurant(m_seats.GetEmptySeatSeq());
    m_beforCustomerController->StartCustomerTimer_OpenRestaurant();
    m_btnCall->SetActive(true);
    // The waiting guests are counted again here, since the one let in above may have left the
    // line.
    m_btnCall->RefreshBtnCall(m_customerController->GetWaitingCustomerCount());
    m_cow->DisableGold();

    if (game.tutorialType() == eTutorialType::CallCustomer) {
        QNTimerController::Instance().PlayTimerAnimation(kCallHintDelay, {this, &UIMyRestaurant::Tutorial_ShowBtnCall});
    }
    // Does nothing unless the game status is already OpenRestaurant and the tutorial is finished,
    // so the status must be set before this method is called.
    StartSupportClick();
    // Cleared before the draw: if the cat is not drawn today, no wait from an earlier day may go
    // on.
    m_blueCatWait = {};
    if (game.dayCount() >= kBlueCatFirstDay && GameManager::GetRandomPercent(kBlueCatPercent)) {
        m_blueCatWait.Start(Random::Float(kBlueCatEarliest, kBlueCatLatest));
    }
}

void UIMyRestaurant::Tutorial_ShowBtnCall() {
    TutorialPopup::Appear();
}

void UIMyRestaurant::ResetRestart() {
    // Must come first, because it initialises the customer controller, to which the pink cat and
    // the fans are added below.
    ClearFloor();
    m_beforCustomerController->StartCustomerTimer_BeforeOpen();
    AddPinkCat();
    AddFanCustomerList();
    ShowWaitingLine();
    EnableWaitingLine();
    StopSupportClick();
    m_cow->RefreshGold();
    EnableBtnAdd();
}

void UIMyRestaurant::AddFanCustomerList() {
    m_customerController->AddFanCustomerList();
}

int UIMyRestaurant::GetEnterCustomerCount() const {
    return m_customerController->GetEnterCustomerCount();
}

void UIMyRestaurant::DisableAllFood() {
    m_food->DisableAllFood();
}

void UIMyRestaurant::PlayAppearRestaurantGrade() {
    m_restaurantGrade->PlayAppearRestaurantGradeAnimation();
}

// Starts the guests' timer as well as the slide. The two Solvarra variants leave the timer alone
// and use the opposite side, x = -1760 instead of 1760.
void UIMyRestaurant::PlayAppearAnimation() {
    m_beforCustomerController->StartCustomerTimer();
    Slide(UI_FROM_POS, UI_TO_POS);
}

void UIMyRestaurant::PlayAppearAnimation_FromSolvarra() {
    Slide(UI_FROM_POS_GO_TO_SOLVARRA, UI_TO_POS);
}

void UIMyRestaurant::PlayDisappearAnimation_GoToSolvarra() {
    Slide(UI_TO_POS, UI_FROM_POS_GO_TO_SOLVARRA);
}

void UIMyRestaurant::Slide(Vec2 from, Vec2 to) {
    m_UIMoveAni->Init(from, to, kSlideTime);
    m_UIMoveAni->PlayAnimation();
}

// Leaves out ClearFloor, so the seats keep their states and the guests stay; they are only placed
// anew to suit the changed building.
void UIMyRestaurant::RefreshExpension() {
    RefreshBuilding();
    m_counter->Init();
    m_furniture->RefreshFurnitureBasic();
    m_customerController->RefreshCustomerPosition();
    ShowWaitingLine();
    EnableWaitingLine();
    EnableBtnAdd();
}

void UIMyRestaurant::RefreshBuilding() {
    ShowByExpansion(*m_road, "UIRestaurantRoad");
    // Refreshed even while the fever group is hidden, so that StartFeverTime need only show the
    // group.
    ShowByExpansion(*m_feverRoom, "RestaurantRoom");
    RefreshFloor();
    m_door->Init();
    m_inDeco->RefreshBottomDeco();
    m_wall->RefreshWall();
}

void UIMyRestaurant::RefreshFloor() {
    GameManager& game = GameManager::Instance();
    ShowByExpansion(*m_floor, "UIRestaurantFloor");
    // Before the Report step the picture without a number takes the place of the numbered one. It
    // keeps the numbered picture's size, as no new size is set here.
    if (game.tutorialType() < eTutorialType::Report)
        m_floor->SetSprite(game.GetSprite("UIRestaurantFloor", "Background"));
    m_waitingLineFloor->Parent()->SetLocalPosition(game.GetWaitingLinePosition());
}

void UIMyRestaurant::RefreshFurnitureBasic() {
    m_furniture->RefreshFurnitureBasic();
}

void UIMyRestaurant::ShowWaitingLine() {
    m_waitingLine->SetActive(true);
    m_waitingLine->EnableWaitingLine();
}

void UIMyRestaurant::EnableWaitingLine() {
    const GameManager& game = GameManager::Instance();
    // With no places owned, or during the tutorial, the strip of floor is left as it is, but the
    // rope's animation below plays all the same.
    if (game.waitingLineCount() > 0 && game.IsTutorialFinished()) {
        m_waitingLineFloor->SetActive(true);
        // The strip grows by 60 for each place: three places make it 100 by 180.
        m_waitingLineFloor->SetSize({100, 60 * game.waitingLineCount()});
    }
    m_waitingLine->PlayEnableBlockLineAnimation();
}

// Leaves the strip of floor in view; DisableWaitingLineFloor takes that away separately.
void UIMyRestaurant::DisableWaitingLine() {
    m_waitingLine->PlayDisableBlockLineAnimation();
}

void UIMyRestaurant::DisableWaitingLineFloor() {
    m_waitingLineFloor->SetActive(false);
}

}  // namespace solvarra
