#include "shell/GameMain.h"

#include "character/PetController.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "floor/UIMyRestaurant.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/UpdateManager.h"
#include "platform/Platform.h"
#include "platform/StoreWatch.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/LogoPopup.h"
#include "popups/common/SelectPopup.h"
#include "screens/market/UISolvarra.h"
#include "screens/menu/UIMenu.h"
#include "screens/title/UITitle.h"
#include "services/PluginManager.h"
#include "shell/Scene.h"
#include "state/GameManager.h"

namespace solvarra {

void GameMain::FirstConnect() {
    GameManager& game = GameManager::Instance();
    LocalizeManager::Instance().SetCurrLanguage();
    game.LoadXML();
    game.Init();
    SoundManager::Instance().Init();
    game.LoadData_FromLocal();
    LocalizeManager::Instance().LoadLocalization();
    PluginManager::Instance().Init();
    SoundManager::Instance().PlayBGM(eBGMType::GameMain);

    if (game.CheckNextDay()) {
        game.ResetQuestData();
        game.AddQuestCount(eQuestType::Connect, 1);
        game.restaurantData().AddContinueDayCount();
        game.restaurantData().SetLastConnectTime();
    }
}

void GameMain::Awake() {
    GameManager& game = GameManager::Instance();
    SetUpdates(Updates::WhileActive);
    m_isFirstConnect = game.isFirstConnect();
    if (m_isFirstConnect) FirstConnect();

    m_popupList->SetActive(true);
    PopupManager::Instance().SetPopupRoot(*m_popupList);
    if (m_isFirstConnect) game.WatchSaves();
    MessageManager::Instance().AttachListener(eMessageReceiver::GameMain, this);
    game.SetCurrentUIType(eUIType::Title);
    m_UITitle->SetActive(true);
    if (const std::optional<std::string>& folder = Platform::Instance().Watch().FolderInUse(); folder) {
        // The game that holds the folder goes on; this one has changed nothing in it, and ends.
        if (PopupBase* message = CommonPopup::Tell(Localize("SystemMessage_AlreadyRunning", OutsideText{*folder}))) {
            message->SetCloseCallback({this, &GameMain::OnClickGameExitConfirm});
            return;
        }
        OnClickGameExitConfirm();
        return;
    }

    if (auto* logo = m_isFirstConnect ? PopupManager::Instance().Show<LogoPopup>() : nullptr) {
        logo->SetCloseCallback({this, &GameMain::Init});
        return;
    }
    Init();
}

void GameMain::Init() {
    // The menu bar must be listening before it shows: the cow can be tapped while the cat is still walking in.
    m_UIMenu->SetActive(true);
    m_UIMenu->SetActive(false);
    UIMyRestaurant& floor = *m_UIMyRestaurant;
    floor.SetActive(true);
    floor.Init();
    m_petController->SetActive(true);
    m_petController->Init();
    m_petController->SetParentPosition(
        m_UITitle->petPos(), m_UISolvarra->myCharacterPos(), floor.Position_BackCustomer(), floor.Position_FrontChair(),
        floor.Position_FrontTable(), floor.Position_FrontFood(), floor.Position_FrontCounter());
    m_UITitle->Init({this, &GameMain::OnFinishedAppearTitle});
}

void GameMain::Update() {
    UpdateManager::Instance().QN_OnUpdate();
    if (m_isFirstConnect && !std::exchange(m_checkGDPR, true)) PluginManager::Instance().RequestConsent();

    const Input& input = Engine::Instance().GetInput();
    if (input.BackWentDown()) OnBackKey();
    if (input.PointerWentDown()) OnClickBackground();
}

void GameMain::OnBackKey() {
    PopupManager& popups = PopupManager::Instance();
    // A question answered by any of its buttons is gone for Escape, whatever its closing still shows: Escape goes on to
    // the window in front, or asks anew.
    if (m_exitPopup && !m_exitPopup->IsOpen()) m_exitPopup = nullptr;
    // The question stays in front of whatever opens while it asks, and Escape answers it only from there.
    if (!m_exitPopup || popups.WindowInFront() != m_exitPopup) {
        // Effects, waits and the guide's overlay are no windows: over them alone, Escape asks to leave.
        if (popups.Close() == PopupManager::BackKey::NoWindow && !m_exitPopup) ShowGameExitPopup();
        return;
    }
    const bool anyPopup = popups.GetPopupListCount() > 0;
    if (anyPopup && !m_checkAgainBackButton) {
        m_checkAgainBackButton = true;
        m_exitPopup->ChangeText(Localize("GameExit_Again"));
    } else {
        std::exchange(m_exitPopup, nullptr)->Close();
        if (anyPopup) OnClickGameExitConfirm();
    }
}

void GameMain::ShowGameExitPopup() {
    m_exitPopup = PopupManager::Instance().ShowInFront<SelectPopup>();
    if (!m_exitPopup) return;
    m_exitPopup->Init(Localize("GameExit"), Localize("GameExit_BtnConfirm"));
    m_exitPopup->SetOnClickConfirmCallback({this, &GameMain::OnClickGameExitConfirm});
    m_exitPopup->SetCloseCallback({this, &GameMain::OnCloseGameExitPopup});
}

void GameMain::OnCloseGameExitPopup() {
    if (m_exitPopup && !m_exitPopup->IsOpen()) m_exitPopup = nullptr;
}

void GameMain::OnClickGameExitConfirm() {
    Platform::Instance().Quit();
}

void GameMain::OnClickBackground() {
    Send(eMessageReceiver::UITouch, eMessageType::UITouch_PlayTouchAnimation);
}

void GameMain::OnFinisehdLoad() {
    // The cat may be on its way, and will now never arrive.
    SoundManager::Instance().StopEffect_Walk();
    Engine::Instance().LoadScene(kLoadingScene);
}

void GameMain::After(float seconds, void (GameMain::*step)()) {
    QNTimerController::Instance().PlayTimerAnimation(seconds, {this, step});
}

}  // namespace solvarra
