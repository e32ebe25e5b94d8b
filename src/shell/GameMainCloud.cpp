#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/SelectPopup.h"
#ifdef WITH_LoadDataPopup
#include "popups/settings/LoadDataPopup.h"
#endif
#include "popups/common/NotiPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "services/PluginManager.h"
#include "shell/GameMain.h"
#include "state/GameManager.h"

namespace solvarra {

void GameMain::OnFinishedAppearTitle() {
    constexpr float kPauseBeforeCloud = 1;
    GameManager& game = GameManager::Instance();
    if (game.dayCount() < 2) {
        // Nothing in this version is news to a new player, who may however have an older game in the cloud.
        CloseNotiPopup();
        game.reportData().SetOpenDayTime();
        After(kPauseBeforeCloud, &GameMain::CheckExistServerData);
    } else if (auto* notice = game.CheckNotiPopop() ? PopupManager::Instance().Show<NotiPopup>() : nullptr) {
        notice->SetCloseCallback({this, &GameMain::CloseNotiPopup});
    } else {
        CloseNotiPopup();
    }
}

void GameMain::CloseNotiPopup() {
    GameManager::Instance().SetPrevGameVersion();
}

void GameMain::CheckExistServerData() {
    if (!GameManager::CheckNetwork(false) || !m_isFirstConnect) return;
    if (auto* waiting = PopupManager::Instance().Show<LoadingPopup>()) waiting->Init(Localize("LoadingPopup_NextStep"));

    constexpr float kShortestWait = 0.5F;
    PluginManager& services = PluginManager::Instance();
    if (services.checkInitLoadData()) {
        services.LoadDataFromServer({this, &GameMain::OnFinishedLoadData});
    } else if (services.checkConnectFail()) {
        After(kShortestWait, &GameMain::CloseLoadingPopup);
    } else {
        services.SetFirstConnectLoadDataCallback({this, &GameMain::OnFinishedLoadData});
    }
}

void GameMain::CloseLoadingPopup() {
    PopupManager::Instance().Close<LoadingPopup>();
}

void GameMain::OnFinishedLoadData(eCallBackType result, const std::string& saveData) {
    GameManager& game = GameManager::Instance();
    CloseLoadingPopup();
    if (result != eCallBackType::Success || game.firstLoadData()) return;
    m_tempSaveData = saveData;
    game.SetFirstLoadData(true);
    ShowLoadDataPopup();
}

void GameMain::ShowLoadDataPopup() {
    if (m_tempSaveData.empty()) return;
    const GameManager& game = GameManager::Instance();
    const std::optional<SaveSummary> copy = game.InspectSaveData(m_tempSaveData);
    if (!copy || copy->dayCount <= game.dayCount()) return;

#ifdef WITH_LoadDataPopup
    if (auto* offer = PopupManager::Instance().Show<LoadDataPopup>()) {
        offer->Init(copy->gold, copy->dayCount);
        offer->SetOnClickApplyCallback({this, &GameMain::OnClickLoadConfirm});
        offer->SetOnClickCancelCallback({this, &GameMain::OnClickLoadCancel});
    }
#endif
}

void GameMain::OnClickLoadConfirm() {
    GameManager& game = GameManager::Instance();
    if (auto* tutorial = PopupManager::Instance().Find<TutorialPopup>()) tutorial->Close();

    // The copy may choose another language, and this is still said in the old one.
    const std::string done = Localize("Option_LoadData_CompleteAndReload");
    game.LoadData(m_tempSaveData);
    game.LoadData_AfterProcess();
    LocalizeManager::Instance().Clear();
    LocalizeManager::Instance().LoadLocalization();
    game.SaveData_ToLocal();

    if (auto* message = CommonPopup::Tell(done)) {
        message->SetCloseCallback({this, &GameMain::OnFinisehdLoad});
    } else {
        OnFinisehdLoad();
    }
}

void GameMain::OnClickLoadCancel() {
    if (auto* question = PopupManager::Instance().Show<SelectPopup>()) {
        question->Init(Localize("Option_LoadData_Cancel"), Localize("Confirm"));
        question->SetOnClickConfirmCallback({this, &GameMain::ShowLoadDataPopup});
    }
}

}  // namespace solvarra
