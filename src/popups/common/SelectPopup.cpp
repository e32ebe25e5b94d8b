/*
 * Asks a question and runs the action that belongs to the chosen answer. Init sets the texts, the
 * caller then hands in the actions, and either button ends in Answer, which runs one of them and
 * closes the popup.
 */
#include "popups/common/SelectPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"

namespace solvarra {

void SelectPopup::Awake() {
    m_btnCancel->SetOnClick({this, &SelectPopup::OnClickCancel});
    m_btnConfirm->SetOnClick({this, &SelectPopup::OnClickConfirm});
}

void SelectPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    ShowButtons(true);
}

void SelectPopup::Close() {
    // Without buttons, no second answer can be tapped while the popup goes away; Show brings them
    // back.
    ShowButtons(false);
    PopupBase::Close();
}

void SelectPopup::Init(std::string_view desc, std::string_view confirmLabel) {
    Init(desc, confirmLabel, Localize("Cancel"));
}

void SelectPopup::Init(std::string_view desc, std::string_view confirmLabel, std::string_view cancelLabel) {
    ChangeText(desc);
    m_btnConfirmLabel->SetText(confirmLabel);
    m_btnCancelLabel->SetText(cancelLabel);
    // An action left from an earlier question must not answer this one.
    m_onClickConfirmCallback = nullptr;
    m_onClickCancelCallback = nullptr;
}

void SelectPopup::ChangeText(std::string_view desc) {
    m_desc->SetText(GameManager::Instance().ConvertTextToColor(desc));
}

void SelectPopup::Answer(Action& callback) {
    SoundManager::Instance().PlayEffect_Button();
    // Runs before Close, which follows whatever the action did.
    callback.RunOnce();
    Close();
}

void SelectPopup::ShowButtons(bool shown) {
    m_btnCancel->SetActive(shown);
    m_btnConfirm->SetActive(shown);
}

}  // namespace solvarra
