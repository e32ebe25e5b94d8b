/*
 * Answers the taps in the settings window and leads the player through restoring a backup. The
 * restore is a chain of callbacks: a waiting popup and a short timer, the fetch, the check of what
 * came, the offer, and at last the restore itself. Between these steps m_waiting holds the popup
 * to close and m_tempSaveData the text to restore. The end of the chain tells the main scene and
 * closes the window.
 */
#include "popups/settings/OptionPopup.h"

#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "framework/kit/Kit.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/LoadingPopup.h"
#include "popups/settings/ChangeLanguagePopup.h"
#include "popups/settings/LoadDataPopup.h"
#include "popups/settings/Reload.h"
#include "popups/social/PelloranPopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {

void OptionPopup::Show() {
    TapToClosePopup::Show();
    // Whether the privacy options are required is asked at each showing, not when the window is
    // built.
    RefreshPrivacy();
}

Action OptionPopup::Clicking(Action action) {
    return {this, [action = std::move(action)] {
                SoundManager::Instance().PlayEffect_Button();
                action();
            }};
}

// ---- The entries

void OptionPopup::OnClickLanguage() {
    PopupManager::Instance().Show<ChangeLanguagePopup>();
}

void OptionPopup::OnClickRating() {
    PluginManager::Instance().OpenAppStorePage();
}

void OptionPopup::OnClickUpdatePrivacy() {
    // The form calls back into RefreshPrivacy, so the label follows what was chosen there.
    PluginManager::Instance().ShowPrivacyOptionsForm({this, &OptionPopup::RefreshPrivacy});
}

void OptionPopup::RefreshPrivacy() {
    // The label is null where the entry was not offered, yet Show calls this in either case.
    if (!m_btnUpdatePrivacyLabel) return;
    const bool required = PluginManager::Instance().IsPrivacyOptionsRequired();
    // The state's text is the pattern, and the entry's own name is put into it.
    m_btnUpdatePrivacyLabel->SetText(
        Format(Localize(required ? "OptionPopup_UpdatePrivacy_On" : "OptionPopup_UpdatePrivacy_Off"),
               Localize("OptionPopup_UpdatePrivacy")));
}

void OptionPopup::OnClickPelloran() {
    PopupManager::Instance().Show<PelloranPopup>();
}

void OptionPopup::OnClickTermsOfUse() {
    PluginManager::OpenLink(PluginManager::Instance().makerLinks().termsOfUse);
}

void OptionPopup::OnClickMail() {
    const std::string& address = PluginManager::Instance().makerLinks().supportMail.ForCurrentLanguage();
    CommonPopup::Tell(Format("{0}\n\n{1}", Localize("OptionPopup_Mail"), address));
}

// ---- Restoring the backup

void OptionPopup::OnClickLoadData() {
    // The fetch starts after this half second, so the waiting popup does not merely flicker when
    // the answer comes at once.
    constexpr float kShortestWait = 0.5F;
    m_waiting = LoadingPopup::Open();
    // Not `After`: the waiting popup must go even if the settings have closed under it meanwhile.
    QNTimerController::Instance().PlayTimerAnimation(kShortestWait, {this, &OptionPopup::OnClickLoadDataConfirm});
}

void OptionPopup::OnClickLoadDataConfirm() {
    PluginManager::Instance().LoadDataFromServer({this, &OptionPopup::OnFinishedLoadData});
}

void OptionPopup::OnFinishedLoadData(eCallBackType callBackType, const std::string& serverData) {
    // Comes before the checks, since each of them may return early and would leave the waiting
    // popup open.
    m_waiting.Close();
    if (callBackType != eCallBackType::Success) return GameManager::ShowCallbackMessagePopup(callBackType);
    if (serverData.empty()) return GameManager::ShowCallbackMessagePopup(eCallBackType::LoadDataNotExist);

    GameManager& game = GameManager::Instance();
    // An empty answer was reported above as no backup; text that cannot be read as a save yields
    // no summary and is reported as a failure.
    const std::optional<SaveSummary> copy = game.InspectSaveData(serverData);
    if (!copy) return GameManager::ShowCallbackMessagePopup(eCallBackType::LoadDataFail);
    // Kept in a member because the player decides long after this call and its argument are gone.
    m_tempSaveData = serverData;
    game.SetFirstLoadData(true);

    // The copy is turned down when it is ahead in neither value. Against a game with 500 gold on
    // day 10, a copy with 600 gold on day 8 is still offered, while one with 500 on day 10 is not.
    if (copy->gold <= game.gold() && copy->dayCount <= game.dayCount()) {
        CommonPopup::Tell(Localize("Option_LoadData_LastestData"));
    } else if (auto* offer = PopupManager::Instance().Show<LoadDataPopup>()) {
        offer->Init(copy->gold, copy->dayCount);
        offer->SetOnClickApplyCallback({this, &OptionPopup::OnClickLoadConfirm});
        offer->SetOnClickCancelCallback(nullptr);
    }
}

void OptionPopup::OnClickLoadConfirm() {
    RestoreBackup(m_tempSaveData, {this, &OptionPopup::OnFinisehdLoad});
}

void OptionPopup::OnFinisehdLoad() {
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_OnFinishedLoadData);
    Close();
}

}  // namespace solvarra
