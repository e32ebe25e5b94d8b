/*
 * Runs the menu around the kitchen, restaurant and market screens: gold, grade, day, hours and the
 * bottom bars. Init sets a standing state, and RefreshButtons then picks what shows for the
 * current screen. A tap to open the restaurant passes through a message popup before GameMain is
 * told. The next day is a chain of callbacks, from ResetRestart through the news and the day box
 * to the hours and the buttons. If the message or news popup cannot be shown, its chain goes
 * straight on to the next step.
 */
#include "screens/menu/UIMenu.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNScaleAnimation.h"
#include "framework/kit/Badge.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/records/ReportDetailPopup.h"
#include "popups/shop/ShopPopup.h"
#include "screens/market/UIMenuSolvarra.h"
#include "screens/market/UIMenuUseGold.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/UIMenuDay.h"
#include "screens/menu/UIMenuDayTime.h"
#include "screens/menu/UIMenuFingerController.h"
#include "screens/menu/UIMenuMyRestaurant.h"
#include "screens/news/TodayNewsPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
/// The breath between one thing and the next.
constexpr float kPause = 0.5F;
constexpr Vec2 kGoldInRestaurant{-170, -80};
constexpr Vec2 kGoldAtMarket{-170, 0};
constexpr int kLastDayWithHints = 2;
/// After this day the day box makes a show only of special days.
constexpr int kLastDayWithDayChange = 4;

}  // namespace

void UIMenu::Awake() {
    m_btnDayCount->SetOnClick({this, &UIMenu::OnClickBtnDayCount});
    m_btnGold->SetOnClick({this, &UIMenu::OnClickBtnGold});
    MessageManager::Instance().AttachListener(eMessageReceiver::UIMenu, this);
}

void UIMenu::Init() {
    ShowStanding();
    m_goldAddText->SetActive(false);
    m_day->SetActive(true);
    m_day->Init();
    m_dayTime->Init();
    DisableButtons();
    m_solvarraGroup->Init();
    m_useGoldAni->SetActive(false);
    m_fingerController->SetActive(false);
    m_fingerController->Init();
    RefreshButtons();
    DisableBackgroundBlock();
    // Has to follow RefreshButtons, which can switch the day box, the gold and the hours on again.
    if (!GameManager::Instance().IsTutorialFinished()) {
        ShowGoldAndHours(false);
        m_day->SetActive(false);
    }
}

/// The gold and the grade as they are, without any show.
void UIMenu::ShowStanding() {
    const GameManager& game = GameManager::Instance();
    m_currGoldCount = game.gold();
    m_goldText->SetText(Format("{0:n0}", m_currGoldCount));
    m_dayCountText->SetText(game.GetRestaurantGradeName());
    // Puts the grade back to full size in case its animation was cut off halfway.
    m_dayCountScaleAni->GetNode().SetScale(1);
    RefreshGoldIcon();
}

void UIMenu::PlayAppearAnimation() {
    m_canvasAni->PlayAppearAnimation(kFadeTime);
}

void UIMenu::RefreshButtons() {
    const GameManager& game = GameManager::Instance();
    const eUIType screen = game.currentUIType();
    // On other screens the menu stays as it was.
    if (screen != eUIType::Cook && screen != eUIType::MyRestaurant && screen != eUIType::Solvarra) return;

    m_day->SetActive(true);
    // At the market the gold takes the grade's place.
    m_btnDayCount->SetActive(screen != eUIType::Solvarra);
    // At most one of the two bars shows, and in the kitchen neither does.
    m_myRestaurantGroup->SetActive(screen == eUIType::MyRestaurant);
    m_solvarraGroup->SetActive(screen == eUIType::Solvarra);

    if (screen == eUIType::Cook) {
        ShowGoldAndHours(game.IsTutorialFinished());
    } else if (screen == eUIType::MyRestaurant) {
        ShowGoldAndHours(true);
        // The market moves the gold box up to y 0, so coming home has to put it back at -80.
        m_goldGroup->SetLocalPosition(kGoldInRestaurant);
        m_myRestaurantGroup->Init({this, &UIMenu::OnClickOpenRestaurant});
        ShowFingerHint();
    } else {
        // The gold shows here without the hours, so the two are switched separately.
        m_goldGroup->SetActive(true);
        m_goldGroup->SetLocalPosition(kGoldAtMarket);
        m_dayTime->SetActive(false);
        m_solvarraGroup->PlayAppearAnimation();
    }
}

void UIMenu::ShowGoldAndHours(bool shown) {
    m_goldGroup->SetActive(shown);
    m_dayTime->SetActive(shown);
}

void UIMenu::ShowFingerHint() {
    const GameManager& game = GameManager::Instance();
    // Hints appear on days 1 and 2 at most, and not while the tutorial does its own pointing.
    if (game.dayCount() > kLastDayWithHints || !game.IsTutorialFinished()) return;
    m_fingerController->SetActive(true);
    // Points at the furthest step that is possible: with food in stock, opening; without food,
    // cooking if the Solvarra flag is set, and otherwise the market.
    if (game.GetInventoryCount_Food() > 0) {
        m_fingerController->PlayOpenRestaurantAnimation(kPause);
    } else if (game.restaurantData().checkAlreadyInvite_Solvarra()) {
        m_fingerController->PlayGoToCookAnimation(kPause);
    } else {
        m_fingerController->PlayGoToSolvarraAnimation(kPause);
    }
}

void UIMenu::PlayDisappearAnimation() {
    // DisableButtons hides both bars when the restaurant bar's animation ends, so the market bar
    // needs no callback of its own.
    m_myRestaurantGroup->PlayDisappearAnimation({this, &UIMenu::DisableButtons});
    m_solvarraGroup->PlayDisappearAnimation();
}

void UIMenu::DisableButtons() {
    m_myRestaurantGroup->SetActive(false);
    m_solvarraGroup->SetActive(false);
}

void UIMenu::DisappearFingerController() {
    m_fingerController->PlayDisappearAnimation();
}

void UIMenu::EnableBackgroundBlock() {
    m_backgroundBlock->SetActive(true);
}

void UIMenu::DisableBackgroundBlock() {
    m_backgroundBlock->SetActive(false);
}

void UIMenu::RefreshDayCount(eRestaurantGradeType grade) {
    m_dayCountText->SetText(GameManager::GetRestaurantGradeName(grade));
    // This animation sets a change of grade apart from ShowStanding, which writes the name without
    // any show.
    m_dayCountScaleAni->PlayAnimation();
}

void UIMenu::RefreshDayCount() {
    RefreshDayCount(GameManager::Instance().restaurantData().restaurantGradeType());
}

void UIMenu::RefreshGoldIcon() {
    m_goldIconAni->Show(IsFreeGoldReady() && GameManager::Instance().IsTutorialFinished());
}

void UIMenu::OnClickBtnDayCount() {
    SoundManager::Instance().PlayEffect_Button();
    // The sound answers every tap, but the popup opens only while the top bar is usable.
    if (IsTopBarUsable()) PopupManager::Instance().Show<ReportDetailPopup>();
}

void UIMenu::OnClickBtnGold() {
    SoundManager::Instance().PlayEffect_Button();
    if (!IsTopBarUsable()) return;
    if (auto* shop = PopupManager::Instance().Show<ShopPopup>()) {
        shop->Init(eShopItemType::Gold);
        // The restaurant bar has a shop icon of its own, which is brought up to date when the shop
        // closes.
        shop->SetCloseCallback({m_myRestaurantGroup, &UIMenuMyRestaurant::RefreshShopIcon});
    }
}

// ---- The opening

void UIMenu::OnClickOpenRestaurant() {
    GameManager& game = GameManager::Instance();
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().PlayEffect(eSoundEffectType::OpenRestaurant);
    // The bars leave first and are switched off when the animation ends, while the gold and the
    // hours are made to show for the opening.
    m_myRestaurantGroup->PlayDisappearAnimation({this, &UIMenu::DisableButtons});
    ShowGoldAndHours(true);
    m_goldGroup->SetScale(1);
    m_day->SetActive(true);

    Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_DisableWaitingLine);
    // If the tutorial is waiting for this tap, its step moves on and its popup goes before the
    // message popup appears.
    if (game.tutorialType() == eTutorialType::OpenRestaurant) {
        game.SetTutorialType(eTutorialType::CallCustomer);
        TutorialPopup::Disappear();
    }
    DisappearFingerController();
    game.AddQuestCount(eQuestType::OpenRestaurant, 1);

    if (auto* message = PopupManager::Instance().Show<CharacterMessagePopup>()) {
        message->Init(Localize("CharacterMessage_OpenRestaurant"), eCharacterMessageType::OpenRestaurant);
        message->PlayPassingAnimation();
        message->SetCloseCallback({this, &UIMenu::StartOpenRestaurant});
        // The opening now waits for the message to close. Without this return GameMain would be
        // told twice, once here and once on closing.
        return;
    }
    StartOpenRestaurant();
}

void UIMenu::StartOpenRestaurant() {
    Send(eMessageReceiver::GameMain, eMessageType::OnClickOpenRestaurant);
}

void UIMenu::OpenRestaurant() {
    m_dayTime->SetActive(true);
    m_dayTime->PlayStartDayTimeAnimation();
    // Once the restaurant is open, IsTopBarUsable turns taps on the gold box away, so the mark
    // that invites them goes too.
    m_goldIconAni->Show(false);
}

// ---- The next day

void UIMenu::ResetRestart() {
    SoundManager::Instance().PlayBGM(eBGMType::TodayNews);
    ShowStanding();
    m_myRestaurantGroup->RefreshQuest();
    m_myRestaurantGroup->RefreshShopIcon();
    // The market bar is hidden and set up again for the new day, and RefreshButtons shows it when
    // the market is next on screen.
    m_solvarraGroup->SetActive(false);
    m_solvarraGroup->Init();
    // The news waits half a second, and the rest of the morning follows from its closing.
    QNTimerController::Instance().PlayTimerAnimation(kPause, {this, &UIMenu::ShowTodayNewsPopup});
    if (!GameManager::Instance().IsTutorialFinished()) {
        Send(eMessageReceiver::UIMyRestaurant, eMessageType::Tutorial_RefreshFloor);
    }
}

void UIMenu::ShowTodayNewsPopup() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::TodayNews);
    if (auto* news = PopupManager::Instance().Show<TodayNewsPopup>()) {
        news->Init();
        news->SetCloseCallback({this, &UIMenu::OnCloseTodayNewsPopup});
        // The news popup has just been shown, so the tutorial has to be raised above it to be
        // seen.
        if (GameManager::Instance().tutorialType() == eTutorialType::NextDay) TutorialPopup::AppearOnTop();
        return;
    }
    // Without the popup nothing would call back, so the day goes on from here.
    OnCloseTodayNewsPopup();
}

void UIMenu::OnCloseTodayNewsPopup() {
    GameManager& game = GameManager::Instance();
    SoundManager::Instance().PlayBGM(eBGMType::GameMain);
    // Days up to 4 and special days get the full change of day, which calls back when it is done.
    // An ordinary day 5 just sets the box and carries on at once.
    if (game.dayCount() <= kLastDayWithDayChange || game.dayTimeData().GetSpecialDayType() != eSpecialDayType::None) {
        m_day->ResetRestart({this, &UIMenu::OnFinishedChangeDayTime});
    } else {
        m_day->Init();
        OnFinishedChangeDayTime();
    }
    if (game.tutorialType() == eTutorialType::NextDay) {
        // The step is set before the tutorial appears, so that it comes up with its last step.
        game.SetTutorialType(eTutorialType::TutorialEnd);
        TutorialPopup::Appear();
    }
}

void UIMenu::OnFinishedChangeDayTime() {
    m_dayTime->ResetRestart();
    // The tutorial's last step asks for the buttons itself.
    if (GameManager::Instance().IsTutorialFinished()) {
        // The buttons return half a second after the hours have been reset.
        QNTimerController::Instance().PlayTimerAnimation(kPause, {this, &UIMenu::RefreshButtons});
    }
}

}  // namespace solvarra
