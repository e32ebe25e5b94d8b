/*
 * Handles what happens around the regular service: the finger that points at the next tap, the two
 * cats, fever time and the banners for special guests. QN_OnUpdate counts down the waits for the
 * finger and the blue cat. A banner runs through callbacks: it slides in, rests, slides out, and
 * may then open an explanation that holds the game until it is closed. The guest's type is kept in
 * m_tempCustomerSpecialType from the first of these steps to the last.
 */
#include "floor/UIMyRestaurant.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "floor/customer/CustomerController.h"
#include "floor/effects/CheeringEffect.h"
#include "floor/fixtures/UIMyRestaurantBtnCall.h"
#include "floor/food/UIMyRestaurantFoodGroup.h"
#include "floor/visitors/Animal.h"
#include "floor/visitors/BlueCat.h"
#include "floor/visitors/PinkCat.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNRotationAnimation.h"
#include "framework/anim/WayPointData.h"
#include "screens/tutorial/TutorialPopup_PinkCat.h"
#include "screens/tutorial/TutorialPopup_RichCustomer.h"
#include "state/GameManager.h"

namespace solvarra {

namespace {

// Where the finger points.
constexpr Vec2 kRightOfGuest{50, 80};
constexpr Vec2 kLeftOfGuest{-50, 80};
constexpr Vec2 kAbovePlate{0, 40};
// This one and the next are whole positions, unlike the offsets above, which are added to a
// guest's or a plate's position.
constexpr Vec2 kAboveCounter{170, 250};
constexpr Vec2 kAboveCallButton{0, -560};

constexpr float kMusicPause = 1;

// The banner comes in from the left in 0.2 seconds, rests for 3 and leaves to the right in 0.2, so
// an explanation follows about 3.4 seconds after the start.
constexpr Vec2 kBannerFrom{-1000, -110};
constexpr Vec2 kBannerRest{0, -110};
constexpr Vec2 kBannerTo{1000, -110};
constexpr float kBannerSlideTime = 0.2F;
constexpr float kBannerRestTime = 3;
constexpr Color kPinkCatColor = Color::Rgb(200, 50, 200);
constexpr Color kRichCustomerColor = Color::Rgb(70, 70, 180);
/// Time stops only when an explanation has had time to appear.
constexpr float kFreezeDelay = 0.5F;

bool AreHintsWanted() {
    const GameManager& game = GameManager::Instance();
    return game.gameStatusType() == eGameStatusType::OpenRestaurant && game.IsTutorialFinished();
}

void Point(eDirectionType direction, Vec2 position) {
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_PlayFingerAnimation, ToInt(direction), position.x, position.y);
}

// The flag changes first, so that whatever RefreshUpgradeData derives from it fits the new state,
// at the start of a fever as well as at its end.
void SetFever(bool fever) {
    GameManager::Instance().SetMyCharacterFeverTime(fever);
    GameManager::Instance().RefreshUpgradeData();
}

}  // namespace

// Answers true once for each `Start`. With a pause of 5, a time of 4.99 and a frame of 0.02, the
// sum of 5.01 stops the countdown and gives true; the next call returns false at the first line.
bool UIMyRestaurant::Countdown::RunsOut() {
    if (!running) return false;
    time += Time::DeltaTime();
    running = time < pauseTime;
    return !running;
}

void UIMyRestaurant::QN_OnUpdate() {
    if (m_supportClick.RunsOut()) {
        // Started again before the character is checked, so a busy character only skips this hint
        // and the question comes up again 5 seconds later. The blue cat's wait is not renewed.
        m_supportClick.Start(SUPPORT_CLICK_PAUSE_TIME);
        if (IsMyCharacterIdle()) PointAtNextTap();
    }
    if (m_blueCatWait.RunsOut()) ShowBlueCat();
}

// The finger that helps a player who hesitates

void UIMyRestaurant::StartSupportClick() {
    if (AreHintsWanted()) m_supportClick.Start(SUPPORT_CLICK_PAUSE_TIME);
}

void UIMyRestaurant::ResetSupportClick() {
    // Outside business hours or during the tutorial this touches neither the countdown nor the
    // finger, so ending the hints takes a direct call to StopSupportClick.
    if (!AreHintsWanted()) return;
    StopSupportClick();
    StartSupportClick();
}

void UIMyRestaurant::StopSupportClick() {
    m_supportClick = {};
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_StopFingerAnimation);
}

bool UIMyRestaurant::IsMyCharacterIdle() const {
    // `None` is the value before a first status has been stored, and it counts as idle too.
    return m_tempMyCharacterStatusType == eMyCharacterStatusType::StandBy ||
           m_tempMyCharacterStatusType == eMyCharacterStatusType::None;
}

// Goes by urgency and points at one thing at most: a guest who is ordering, then a plate to clear,
// then the counter, and last the call button.
void UIMyRestaurant::PointAtNextTap() const {
    bool isOrdering = false;
    int seatSeq = 0;
    // The call fills in both variables; the position and the seat are used only if it reports a
    // guest who is ordering.
    const Vec2 guest = m_customerController->GetWaitingFoodCustomerPosition(isOrdering, seatSeq);
    if (isOrdering) {
        // The finger comes from behind the guest's back.
        const bool facesLeft = seatSeq == 1 || (seatSeq >= 3 && seatSeq <= 5);
        // Seats 1, 3, 4 and 5 face left. For a guest at (200, 100) in seat 4 the finger stands at
        // (250, 180) and points left; in seat 2 it would stand at (150, 180) and point right.
        Point(facesLeft ? eDirectionType::Left : eDirectionType::Right,
              guest + (facesLeft ? kRightOfGuest : kLeftOfGuest));
    } else if (m_food->CheckRemainCleanPlate()) {
        Point(eDirectionType::Down, m_food->GetCleanSeatPos() + kAbovePlate);
    } else if (IsAnyoneReadyToPay()) {
        // The call button is pointed at only while there is still something to serve today, as a
        // new guest would otherwise find nothing.
        Point(eDirectionType::Down, kAboveCounter);
    } else if (GameManager::Instance().GetTodayItemListCount() > 0 && m_btnCall->CheckBtnCallCount()) {
        Point(eDirectionType::Down, kAboveCallButton);
    }
}

// The blue cat and the pink cat

void UIMyRestaurant::ShowBlueCat() {
    // Made on the first visit and merely hidden afterwards, so later visits reuse the same cat.
    if (!m_blueCat) {
        m_blueCat = &Instantiate<BlueCat>(m_customerController->customerGroup(), "BlueCat");
        m_blueCat->GetNode().SetAsFirstSibling();
    }
    m_blueCat->SetActive(true);
    m_blueCat->PlayAppearAnimation({this, &UIMyRestaurant::OnFinishedBlueCatAnimation});
}

void UIMyRestaurant::OnFinishedBlueCatAnimation() {
    m_blueCat->SetActive(false);
}

void UIMyRestaurant::AddPinkCat() {
    GameManager& game = GameManager::Instance();
    // The flag lets one pink cat in at a time: further calls return here until FinishFeverTime
    // clears it.
    if (game.dayTimeData().GetSpecialDayType() != eSpecialDayType::CheearingUp || game.checkPinkCat()) return;
    game.SetCheckPinkCat(true);
    m_customerController->AddPinkCat();
    // The cow has its fever as soon as the cat joins the guests, before StartFeverTime, which does
    // not mention the cow. FinishFeverTime ends it.
    m_cow->SetMyCharacterFeverTime(true);
}

void UIMyRestaurant::StartFeverTime() {
    SoundManager::Instance().PlayBGM(eBGMType::FeverTime);
    // Comes before the message to the character, so that the upgrade data is already refreshed
    // when the character reacts.
    SetFever(true);
    m_feverGroup->SetActive(true);
    m_backgroundFeverTime->PlayAnimation();
    m_paperAni->SetActive(true);
    m_paperAni->PlayPaperEffectAnimation(0);
    m_cheeringEffect->PlayCheeringEffectAnimation();
    if (!m_pinkCat) m_pinkCat = &Instantiate<PinkCat>(m_customerController->customerGroup(), "PinkCat");
    m_pinkCat->SetActive(true);
    m_pinkCat->PlayStartFeverTimeAnimation();
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_StartMyCharacterFeverTime);
    GameManager::Instance().AddQuestCount(eQuestType::PinkCat, 1);
}

void UIMyRestaurant::FinishFeverTime() {
    SoundManager::Instance().StopBGM();
    // The business hours may end during this second of silence, so the status is checked when the
    // timer fires and not here.
    QNTimerController::Instance().PlayTimerAnimation(kMusicPause, {this, &UIMyRestaurant::PlayBGM_RestaurantOpen});
    SetFever(false);
    m_cow->SetMyCharacterFeverTime(false);
    GameManager::Instance().SetCheckPinkCat(false);
    m_feverGroup->SetActive(false);
    m_paperAni->StopPaperEffectAnimation();
    m_paperAni->SetActive(false);
    m_cheeringEffect->StopCheeringEffectAnimation();
    Send(eMessageReceiver::MyCharacter, eMessageType::MyCharacter_FinishMyCharacterFeverTime);
}

void UIMyRestaurant::PlayBGM_RestaurantOpen() {
    // A fever that ends with the business hours leaves the music to the closing.
    if (GameManager::Instance().gameStatusType() != eGameStatusType::OpenRestaurant) return;
    SoundManager::Instance().PlayBGM(eBGMType::RestaurantOpen);
}

// Announcing and explaining special guests

void UIMyRestaurant::ShowAlertAppearText(eCustomerSpecialType specialType) {
    // Stored even for guests who get no banner. OnFinishedAlertText reads it after the slide out
    // to choose the explanation.
    m_tempCustomerSpecialType = specialType;
    const bool isPinkCat = specialType == eCustomerSpecialType::PinkCat;
    if (!isPinkCat && specialType != eCustomerSpecialType::RichCustomer) return;

    SoundManager::Instance().PlayEffect(eSoundEffectType::DrumRoll);
    m_alertAppearAni->SetActive(true);
    // The text key is built from the enumerator's name, as in "Alert_ApearPinkCat", so renaming an
    // enumerator or correcting the spelling here also means changing the key of the text.
    m_alertAppearText->SetText(Format("!! {0} !!", Localize(Format("Alert_Apear{0}", EnumName(specialType)))));
    m_alertAppearText->SetColor(isPinkCat ? kPinkCatColor : kRichCustomerColor);
    m_alertAppearAni->Init(kBannerFrom, kBannerRest, kBannerSlideTime);
    m_alertAppearAni->PlayAnimation({this, &UIMyRestaurant::OnArriveAlertText});
}

void UIMyRestaurant::OnArriveAlertText() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::QuestComplete);
    // The same animation is set up again for the way out, this time with the rest as a delay
    // before it moves.
    m_alertAppearAni->Init(kBannerRest, kBannerTo, kBannerSlideTime, kBannerRestTime);
    m_alertAppearAni->PlayAnimation({this, &UIMyRestaurant::OnFinishedAlertText});
}

template <class Explanation>
void UIMyRestaurant::Explain() {
    Explanation* popup = PopupManager::Instance().Show<Explanation>();
    // Without a popup nothing would ever call OnCloseTutorialPopup, so the day must not be paused
    // before this check.
    if (!popup) return;
    // The day's clock stops at once, while the game itself runs on for another half second.
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_PauseDayTime);
    popup->m_onClickBtnCallback = {this, &UIMyRestaurant::OnCloseTutorialPopup};
    QNTimerController::Instance().PlayTimerAnimation(kFreezeDelay, {popup, [popup] {
                                                                        // If the popup was closed within that half second,
                                                                        // time has already been resumed; stopping it now
                                                                        // would leave the game frozen with nothing to start
                                                                        // it again.
                                                                        if (!popup->IsOpen()) return;
                                                                        // Its own wait for the first tap would never
                                                                        // end while time stands still.
                                                                        popup->EnableBtnClick();
                                                                        PauseTime();
                                                                    }});
}

void UIMyRestaurant::OnFinishedAlertText() {
    GameManager& game = GameManager::Instance();
    m_alertAppearAni->SetActive(false);
    if (m_tempCustomerSpecialType == eCustomerSpecialType::RichCustomer && !game.checkTutorial_RichCustomer()) {
        // Marked as seen before the popup is asked for, so the explanation is tried once, whether
        // or not it opens.
        game.SetCheckTutorial_RichCustomer();
        Explain<TutorialPopup_RichCustomer>();
    } else if (m_tempCustomerSpecialType == eCustomerSpecialType::PinkCat && !game.checkTutorial_PinkCat()) {
        game.SetCheckTutorial_PinkCat();
        Explain<TutorialPopup_PinkCat>();
    }
}

void UIMyRestaurant::PauseTime() {
    Time::SetTimeScale(0);
}

void UIMyRestaurant::ResumeTime() {
    Time::SetTimeScale(1);
}

void UIMyRestaurant::OnCloseTutorialPopup() {
    // Undoes both halves of `Explain`. If the popup closes before time was stopped, setting the
    // scale to 1 changes nothing.
    ResumeTime();
    Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_ResumeDayTime);
}

}  // namespace solvarra
