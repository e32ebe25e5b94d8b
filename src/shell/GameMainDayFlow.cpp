/*
 * Leads the main scene through a day: from the title to the restaurant, to the market or the
 * kitchen and back, through opening and closing, and on to the next day. OnMessage turns requests
 * from other screens into calls, and the longer transitions are chains in which an animation's
 * callback or a short timer starts the next step. The current UI type is the state they share: it
 * decides where the cat is placed, what its arrival switches on and which way a return request
 * leads. Where progress goes to the server too, the local save comes first.
 */
#include <algorithm>

#include "character/MyCharacter.h"
#include "character/PetController.h"
#include "engine/scene/Node.h"
#include "floor/UIMyRestaurant.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/RewardPopup.h"
#include "popups/effects/UseGoldEffectPopup.h"
#include "screens/cook/UICook.h"
#include "screens/market/UISolvarra.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/UIMenu.h"
#include "screens/title/UITitle.h"
#include "screens/tutorial/TutorialPopup.h"
#include "services/PluginManager.h"
#include "shell/GameMain.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

/// The cat waits this long for a screen to slide under its feet.
constexpr float kSlideHeadStart = 0.1F;
// Where the light from a furniture card lands. The two places mirror each other: same height, 120
// to either side of the centre line.
constexpr Vec2 kDrinkShelf{-120, 480};
constexpr Vec2 kDessertShelf{120, 480};

// Until the first day is over, this writes neither the local save nor the server's copy.
void SaveHereAndInCloud() {
    if (!GameManager::Instance().IsFirstDayOver()) return;
    GameManager::Instance().SaveData_ToLocal();
    PluginManager::Instance().SaveDataAtServer();
}

// Does nothing unless the tutorial stands at one of the given steps, so callers can ask at each
// arrival without checking first.
void ShowTutorialHintAt(std::initializer_list<eTutorialType> steps) {
    if (std::ranges::count(steps, GameManager::Instance().tutorialType()) == 0) return;
    TutorialPopup::Appear();
}

}  // namespace

void GameMain::OnMessage(eMessageType msgType, std::string_view) {
    // Read once, before any handler runs. Both tests under OnClickReturnRestaurant use this value,
    // so at most one of the two returns starts, even if the first changes the current screen. On
    // other screens the request is ignored.
    const eUIType screen = GameManager::Instance().currentUIType();
    switch (msgType) {
        case eMessageType::GameMain_CloseUITitle: CloseUITitle(); break;
        case eMessageType::GameMain_OnFinishedLoadData: OnFinisehdLoad(); break;
        case eMessageType::OnClickSolvarra: GoToSolvarra(); break;
        case eMessageType::OnClickReturnRestaurant:
            if (screen == eUIType::Solvarra) ReturnFromSolvarra();
            if (screen == eUIType::Cook) ReturnFromCook();
            break;
        case eMessageType::OnClickCook: GoToCook(); break;
        case eMessageType::OnClickOpenRestaurant: OpenRestaurant(); break;
        case eMessageType::GameMain_FinishDayTime: FinishDayTime(); break;
        case eMessageType::GameMain_ShowReportPopup: ShowReportPopup(); break;
        case eMessageType::GameMain_PlayMyRestaurantExpension: PlayMyRestaurantExpension(); break;
        case eMessageType::GameMain_GoToNextDay: GoToNextDay(); break;
        case eMessageType::Tutorial_RefreshUISolvarra: m_UISolvarra->Init_Tutorial(); break;
        default: break;
    }
}

// ---- Arriving

void GameMain::CloseUITitle() {
    // Stays visible past the end of the title's slide; OnFinishedAppearMyCharacterAnimation hides
    // it when the cat has arrived.
    m_meadow->SetActive(true);
    m_UIMyRestaurant->PlayAppearAnimation();
    m_UITitle->PlayDisappearAnimation({this, &GameMain::OnFinishedDisappear_UITitle});
}

void GameMain::OnFinishedDisappear_UITitle() {
    const UIMyRestaurant& floor = *m_UIMyRestaurant;
    SoundManager::Instance().StartEffect_Walk();
    m_UITitle->SetActive(false);
    // Must come before ChangeMyCharacterPosition, which picks the cat's parent by the current type
    // and would leave the cat where it is if that were still Title.
    GameManager::Instance().SetCurrentUIType(eUIType::MyRestaurant);

    m_myCharacter->SetActive(true);
    m_myCharacter->SetParentPosition(m_UISolvarra->myCharacterPos(), floor.Position_FrontChair(),
                                     floor.Position_FrontTable(), floor.Position_FrontFood(),
                                     floor.Position_FrontCounter());
    ChangeMyCharacterPosition();
    m_myCharacter->PlayAnimation_AppearFromTitle({this, &GameMain::OnFinishedAppearMyCharacterAnimation});
    m_petController->PlayAnimation_AppearFromTitle();
}

// The common end of three walks: in from the title, into the market, and home from the market. The
// current type tells the market from home, and the previous one tells the first arrival from a
// return.
void GameMain::OnFinishedAppearMyCharacterAnimation() {
    const GameManager& game = GameManager::Instance();
    SoundManager::Instance().StopEffect_Walk();
    m_meadow->SetActive(false);

    if (game.currentUIType() == eUIType::MyRestaurant) {
        // Only an arrival from the title brings in the menu and the first customers and opens the
        // waiting line. Coming home from the market skips this and just enables the add button
        // again.
        if (game.prevUIType() == eUIType::Title) {
            m_UIMenu->SetActive(true);
            m_UIMenu->Init();
            m_UIMenu->PlayAppearAnimation();
            m_UIMyRestaurant->AddPinkCat();
            m_UIMyRestaurant->AddFanCustomerList();
            m_UIMyRestaurant->EnableWaitingLine();
        }
        m_UIMyRestaurant->EnableBtnAdd();
    }
    m_UIMenu->RefreshButtons();
    ShowTutorialHintAt({eTutorialType::GoToSolvarra, eTutorialType::PurchaseFoodMaterial, eTutorialType::OnClickUICook,
                        eTutorialType::TutorialEnd});
    ShowNewFurniture();
}

void GameMain::ChangeMyCharacterPosition() {
    Node& cat = m_myCharacter->GetNode();
    switch (GameManager::Instance().currentUIType()) {
        case eUIType::Solvarra:
            cat.SetParent(m_UISolvarra->GetNode());
            cat.SetAsLastSibling();
            break;
        case eUIType::MyRestaurant: cat.SetParent(m_UIMyRestaurant->Position_FrontChair()); break;
        // Returning here also skips Init, so the cat is left untouched.
        default: return;  // No other screen has a place for the cat.
    }
    m_myCharacter->Init();
}

// ---- The market

void GameMain::GoToSolvarra() {
    GameManager& game = GameManager::Instance();
    SoundManager::Instance().StartEffect_Walk();
    m_UIMenu->DisappearFingerController();
    m_UIMenu->PlayDisappearAnimation();
    m_myCharacter->PlayMoveAnimation_GoToSolvarra({this, &GameMain::OnFinishedGoToSolvarraAnimation});
    // Done before the save and before the market opens.
    game.SetInventoryList_Temp();
    game.SaveData_ToLocal();
    // Off while the cat is away; its arrival at home enables it again.
    m_UIMyRestaurant->DisableBtnAdd();
}

void GameMain::OnFinishedGoToSolvarraAnimation() {
    // Set first, because ChangeMyCharacterPosition below reads it to move the cat under the
    // market's node. Only after that does the timer start the cat's walk into the market.
    GameManager::Instance().SetCurrentUIType(eUIType::Solvarra);
    m_meadow->SetActive(true);
    m_UISolvarra->SetActive(true);
    m_UISolvarra->Init();
    m_UISolvarra->PlayAppearAnimation();
    m_UIMyRestaurant->PlayDisappearAnimation_GoToSolvarra();
    ChangeMyCharacterPosition();
    After(kSlideHeadStart, &GameMain::AppearSolvarra);
}

void GameMain::AppearSolvarra() {
    m_myCharacter->PlayMoveAnimation_AppearSolvarra({this, &GameMain::OnFinishedAppearMyCharacterAnimation});
}

void GameMain::ReturnFromSolvarra() {
    GameManager& game = GameManager::Instance();
    SoundManager::Instance().StartEffect_Walk();
    game.RefreshFreeGoldTime();
    if (IsFreeGoldReady()) {
        Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshGoldIcon);
        Send(eMessageReceiver::UIMenu, eMessageType::UIMenu_RefreshShopIcon);
    }
    // The bar is not refreshed here: on the market that would slide it in again as it leaves. The cat's arrival at
    // home refreshes it.
    m_UIMenu->PlayDisappearAnimation();
    // The current type stays Solvarra until the cat has walked out, so trading has to end here,
    // before the food list is refreshed and saved.
    m_UISolvarra->StopTrading();
    m_myCharacter->PlayMoveAnimation_ExitSolvarra({this, &GameMain::OnFinishedExitSolvarra});
    game.RefreshFoodItemList_AfterSolvarra();
    m_UIMyRestaurant->RefreshRemainFoodCount_AtInventory();
    game.restaurantData().SetCheckAlreadyInvite_Solvarra(true);
    // Comes last, so that the refreshed food list and the flag are in place when the save is made.
    SaveHereAndInCloud();
}

void GameMain::OnFinishedExitSolvarra() {
    GameManager::Instance().SetCurrentUIType(eUIType::MyRestaurant);
    m_meadow->SetActive(true);
    // The market must stay active while it slides out, so it is switched off only in the
    // animation's callback.
    m_UISolvarra->PlayDisappearAnimation({this, [this] { m_UISolvarra->SetActive(false); }});
    m_UIMyRestaurant->PlayAppearAnimation_FromSolvarra();
    ChangeMyCharacterPosition();
    After(kSlideHeadStart, &GameMain::AppearFromSolvarra);
}

void GameMain::AppearFromSolvarra() {
    m_myCharacter->PlayMoveAnimation_AppearFromSolvarra({this, &GameMain::OnFinishedAppearMyCharacterAnimation});
}

// ---- The shelves that come with the first drink and the first dessert

/// One card at a time: the landing of its shelf asks for the next.
void GameMain::ShowNewFurniture() {
    GameManager& game = GameManager::Instance();
    if (!game.checkTutorial_DrinkFurniture() && game.GetDrinkListCount() > 0) {
        // Marked before the card opens, because RefreshFurnitureBasic calls ShowNewFurniture again
        // and would otherwise bring up the same card without end. With both shelves due, the first
        // pass shows the drink card, the second the dessert card, and the third finds nothing.
        game.SetCheckTutorial_DrinkFurniture();
        ShowFurnitureCard("UpgradePopup_Restaurant_DrinkInventory", "TutorialPopup_DrinkFurniture01", kDrinkShelf);
    } else if (!game.checkTutorial_DessertFurniture() && game.GetDessertListCount() > 0) {
        game.SetCheckTutorial_DessertFurniture();
        ShowFurnitureCard("UpgradePopup_Restaurant_DessertInventory", "TutorialPopup_DessertFurniture01",
                          kDessertShelf);
    }
}

void GameMain::ShowFurnitureCard(std::string_view nameKey, std::string_view descKey, Vec2 place) {
    if (auto* card = PopupManager::Instance().Show<RewardPopup>()) {
        card->Init(Localize(nameKey), Localize(descKey), nameKey, "Popup", eRewardType::None, 1);
        card->SetCloseCallback({this, [this, place] { FlyFurnitureTo(place); }});
        return;
    }
    // If the card cannot be shown, its close callback never comes, so the chain goes on directly.
    // FlyFurnitureTo does the same without its light: the shelf is still refreshed and the next
    // card still gets its turn.
    FlyFurnitureTo(place);
}

void GameMain::FlyFurnitureTo(Vec2 place) {
    if (auto* light = PopupManager::Instance().Show<UseGoldEffectPopup>()) {
        light->PlayUseGoldEffectAnimation({}, place, {this, [this](int) { RefreshFurnitureBasic(); }});
        return;
    }
    RefreshFurnitureBasic();
}

void GameMain::RefreshFurnitureBasic() {
    m_UIMyRestaurant->RefreshFurnitureBasic();
    ShowNewFurniture();
}

// ---- The kitchen

void GameMain::GoToCook() {
    GameManager& game = GameManager::Instance();
    // Entering the kitchen takes a single step: the cat neither walks nor changes its parent, so
    // there is no walking sound, meadow or timer here.
    game.SetCurrentUIType(eUIType::Cook);
    game.restaurantData().SetCheckAlreadyInvite_Cook(true);
    m_UICook->SetActive(true);
    m_UICook->Init();
    m_UICook->PlayAppearAnimation();
    ShowTutorialHintAt({eTutorialType::CookFood_InventoryClick});
    m_UIMenu->DisappearFingerController();
    m_UIMenu->RefreshButtons();
}

void GameMain::ReturnFromCook() {
    // Set as the kitchen starts to leave, not when it has gone. A second return request during the
    // slide then matches neither screen in OnMessage and does nothing.
    GameManager::Instance().SetCurrentUIType(eUIType::MyRestaurant);
    m_UICook->PlayDisappearAnimation({this, &GameMain::OnFinishedDisappearAnimation_UICook});
    m_UIMyRestaurant->RefreshRemainFoodCount_AtInventory();
}

void GameMain::OnFinishedDisappearAnimation_UICook() {
    // As with the market, the screen is switched off only after its animation. The menu buttons
    // and the tutorial hint wait for that too.
    m_UICook->SetActive(false);
    m_UIMenu->RefreshButtons();
    ShowTutorialHintAt({eTutorialType::OpenRestaurant});
}

// ---- The business hours

void GameMain::OpenRestaurant() {
    GameManager& game = GameManager::Instance();
    SoundManager::Instance().PlayBGM(eBGMType::RestaurantOpen);
    // The status and today's items are set before the menu, the cat, the pets and the floor open,
    // so that each of them can already rely on both.
    game.SetGameStatusType(eGameStatusType::OpenRestaurant);
    game.SetTodayItemList();
    m_UIMenu->OpenRestaurant();
    m_myCharacter->OpenRestaurant();
    m_petController->OpenRestaurant();
    m_UIMyRestaurant->OpenRestaurant();
}

void GameMain::FinishDayTime() {
    GameManager& game = GameManager::Instance();
    // The clock, the floor and the tutorial may each report the end.
    if (game.gameStatusType() >= eGameStatusType::FinishRestaurant) return;

    SoundManager::Instance().StopBGM();
    SoundManager::Instance().PlayEffect(eSoundEffectType::FinishDayTime);
    m_myCharacter->FinishDayTime();
    m_UIMyRestaurant->FinishDayTime();
    // From the second day on, each closing sets the reminders anew, with delays counted from this
    // moment.
    if (game.dayCount() > 1 && game.push()) PluginManager::Instance().SettingPushNotification();
    // From here on, a further report of the end is turned away by the check at the top, until
    // GoToNextDay sets the status back.
    game.SetGameStatusType(eGameStatusType::FinishRestaurant);

    if (auto* message = PopupManager::Instance().Show<CharacterMessagePopup>()) {
        message->Init(Localize("CharacterMessage_FinishDayTime"), eCharacterMessageType::FinishDayTime);
        message->PlayPassingAnimation();
        message->SetCloseCallback({this, &GameMain::OnFinishedDayTime});
        return;
    }
    // Without the message there is no close callback, and the day would stop here, so the next
    // step is called directly.
    OnFinishedDayTime();
}

void GameMain::OnFinishedDayTime() {
    // With a count of zero, the music stopped in FinishDayTime stays off. The customers' move is
    // started either way.
    if (m_UIMyRestaurant->GetEnterCustomerCount() > 0) SoundManager::Instance().PlayBGM(eBGMType::RestaurantClose);
    m_UIMyRestaurant->PlayMoveAllCustomer_BreakAway();
}

void GameMain::GoToNextDay() {
    GameManager& game = GameManager::Instance();
    m_UIMenu->DisableBackgroundBlock();
    // Puts the status back from FinishRestaurant, so that FinishDayTime can act again at the end
    // of the new day.
    game.SetGameStatusType(eGameStatusType::StnadBy);
    game.SetCurrentUIType(eUIType::MyRestaurant);
    game.RefreshFreeGoldTime();
    m_UIMenu->DisableButtons();
    m_UIMenu->ResetRestart();
    m_UIMyRestaurant->ResetRestart();
    m_myCharacter->ResetRestart();
    m_petController->ResetRestart();
    // The reset above takes place in any case; before the first day is over, only the saving is
    // left out. Otherwise the day is saved locally before the upload.
    if (!game.IsFirstDayOver()) return;
    SaveTheDay();
    PluginManager::Instance().SaveDataAtServer();
}

// ---- The expansion, which happens behind a white flash

void GameMain::PlayMyRestaurantExpension() {
    constexpr float kTimeToWhite = 0.5F;
    m_backgroundWhiteAni->SetActive(true);
    m_backgroundWhiteAni->PlayAnimation({this, &GameMain::PlayDisappearBackgorundWhiteAnimation});
    // Runs beside the animation, not after it: the floor is rebuilt at 0.5 seconds, while the
    // white layer is meant to cover it. If the animation's timing changes, this delay has to
    // follow, or the change will be seen. Hiding the layer hangs on the animation's own callback.
    After(kTimeToWhite, &GameMain::OnFinishedPlayMyRestaurantExpension);
}

void GameMain::OnFinishedPlayMyRestaurantExpension() {
    m_UIMyRestaurant->RefreshExpension();
}

void GameMain::PlayDisappearBackgorundWhiteAnimation() {
    constexpr float kAfterglow = 0.1F;
    // Goes to the timer directly, because After accepts only a GameMain method and this step is a
    // lambda.
    QNTimerController::Instance().PlayTimerAnimation(kAfterglow,
                                                     {this, [this] { m_backgroundWhiteAni->SetActive(false); }});
}

}  // namespace solvarra
