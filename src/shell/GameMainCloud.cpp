/*
 * Runs what follows the title's appearance: messages about damaged files, then a notice or, before
 * day 2, a look for a backup in the cloud. The cloud's answer is kept in m_tempSaveData, which the
 * offer, the question after a refusal and the restore all work from. A backup is offered only if
 * it is further on than the current game.
 */
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/NotiPopup.h"
#include "popups/common/SelectPopup.h"
#include "popups/settings/LoadDataPopup.h"
#include "popups/settings/Reload.h"
#include "screens/tutorial/TutorialPopup.h"
#include "services/PluginManager.h"
#include "shell/GameMain.h"
#include "state/GameManager.h"

namespace solvarra {

void GameMain::OnFinishedAppearTitle() {
    constexpr float kPauseBeforeCloud = 1;
    GameManager& game = GameManager::Instance();
    // What could not be read comes first: the backup may be offered next.
    if (PopupBase* message = game.TellDamagedFiles()) {
        // Closing the message runs this method again, so the rest waits until TellDamagedFiles has
        // nothing more to show.
        message->SetCloseCallback({this, &GameMain::OnFinishedAppearTitle});
        return;
    }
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
    m_waiting = LoadingPopup::Open();

    constexpr float kShortestWait = 0.5F;
    PluginManager& services = PluginManager::Instance();
    // If the services can load, the request goes out now. If connecting has failed, the waiting
    // popup stays for half a second and closes. Otherwise the callback is left with the services.
    if (services.checkInitLoadData()) {
        services.LoadDataFromServer({this, &GameMain::OnFinishedLoadData});
    } else if (services.checkConnectFail()) {
        After(kShortestWait, &GameMain::CloseLoadingPopup);
    } else {
        services.SetFirstConnectLoadDataCallback({this, &GameMain::OnFinishedLoadData});
    }
}

void GameMain::CloseLoadingPopup() {
    m_waiting.Close();
}

void GameMain::OnFinishedLoadData(eCallBackType result, const std::string& saveData) {
    GameManager& game = GameManager::Instance();
    // Closed before the result is looked at, so that a failed load does not leave the wait on
    // screen.
    CloseLoadingPopup();
    if (result != eCallBackType::Success || game.firstLoadData()) return;
    m_tempSaveData = saveData;
    // Set even if no offer follows; a later answer then stops at the check above.
    game.SetFirstLoadData(true);
    ShowLoadDataPopup();
}

void GameMain::ShowLoadDataPopup() {
    if (m_tempSaveData.empty()) return;
    const GameManager& game = GameManager::Instance();
    const std::optional<SaveSummary> copy = game.InspectSaveData(m_tempSaveData);
    // An unreadable copy or one with no more days is dropped: on day 1, a copy at day 1 is not
    // offered, one at day 2 is.
    if (!copy || copy->dayCount <= game.dayCount()) return;

    if (auto* offer = PopupManager::Instance().Show<LoadDataPopup>()) {
        offer->Init(copy->gold, copy->dayCount);
        offer->SetOnClickApplyCallback({this, &GameMain::OnClickLoadConfirm});
        offer->SetOnClickCancelCallback({this, &GameMain::OnClickLoadCancel});
    }
}

void GameMain::OnClickLoadConfirm() {
    if (auto* tutorial = PopupManager::Instance().Find<TutorialPopup>()) tutorial->Close();
    RestoreBackup(m_tempSaveData, {this, &GameMain::OnFinisehdLoad});
}

void GameMain::OnClickLoadCancel() {
    if (auto* question = PopupManager::Instance().Show<SelectPopup>()) {
        const char* text =
            GameManager::IsSaveLeftAsItIs() ? "Option_LoadData_UnreadSaveCancel" : "Option_LoadData_Cancel";
        question->Init(Localize(text), Localize("Confirm"));
        // Confirming leads back to the offer, built again from the copy still held in
        // m_tempSaveData.
        question->SetOnClickConfirmCallback({this, &GameMain::ShowLoadDataPopup});
    }
}

}  // namespace solvarra
