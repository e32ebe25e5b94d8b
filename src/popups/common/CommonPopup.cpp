#include "popups/common/CommonPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"

namespace solvarra {

CommonPopup* CommonPopup::Tell(std::string_view desc) {
    auto* popup = PopupManager::Instance().Show<CommonPopup>();
    if (popup) popup->Init(desc);
    return popup;
}

void CommonPopup::Awake() {
    m_btnConfirm->SetOnClick({this, &CommonPopup::OnClickConfirm});
}

void CommonPopup::Show() {
    PopupBase::Show();
    // Whatever opens while it waits for its button, the player sees it, and the button takes the tap.
    m_checkStayOnTop = true;
    // One that the back key skipped belongs to an earlier message.
    m_onClickConfirmCallback = nullptr;
    m_btnConfirm->SetActive(true);
}

void CommonPopup::Init(std::string_view desc) {
    m_desc->SetText(GameManager::Instance().ConvertTextToColor(desc));
}

void CommonPopup::OnClickConfirm() {
    SoundManager::Instance().PlayEffect_Button();
    m_onClickConfirmCallback.RunOnce();
    Close();
}

void CommonPopup::Close() {
    m_btnConfirm->SetActive(false);
    PopupBase::Close();
}

}  // namespace solvarra
