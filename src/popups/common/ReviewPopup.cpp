/*
 * Asks for a review while the cat talks: Show turns on the buttons and animations, starts the
 * talking sound and types the text, and the end of the typing stops the sound. Either button ends
 * in Close, which undoes what Show started; only the confirm button asks the platform for the
 * review first.
 */
#include "popups/common/ReviewPopup.h"

#include "engine/widgets/Button.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "services/PluginManager.h"

namespace solvarra {
namespace {

constexpr float kTypingSeconds = 1;

}  // namespace

void ReviewPopup::Awake() {
    m_btnCancel->SetOnClick({this, &ReviewPopup::OnClickCancel});
    m_btnConfirm->SetOnClick({this, &ReviewPopup::OnClickConfirm});
}

void ReviewPopup::Show() {
    PopupBase::Show();
    // The player has to answer with one of the two buttons.
    m_checkCloseBackBtn = false;
    SetAsking(true);
    SoundManager::Instance().StartEffect_Talk();
    m_descAni->PlayTextAnimation(Localize("AppName_ReviewDesc"), kTypingSeconds);
    m_descAni->SetOnFinishedCallback({this, &ReviewPopup::OnFinishedShowDialogText});
}

void ReviewPopup::Close() {
    // A button can be tapped while the text is still being typed, so the sound may still be
    // running here.
    SoundManager::Instance().StopEffect_Talk();
    SetAsking(false);
    PopupBase::Close();
}

void ReviewPopup::OnClickConfirm() {
    SoundManager::Instance().PlayEffect_Button();
    PluginManager::Instance().RequestAppReivew();
    Close();
}

void ReviewPopup::OnClickCancel() {
    SoundManager::Instance().PlayEffect_Button();
    Close();
}

void ReviewPopup::OnFinishedShowDialogText() {
    SoundManager::Instance().StopEffect_Talk();
}

// Switches buttons and animations together, so Show and Close cannot leave one of them in the
// wrong state.
void ReviewPopup::SetAsking(bool asking) {
    m_btnCancel->SetActive(asking);
    m_btnConfirm->SetActive(asking);
    for (QNSpriteAnimation* animation : {m_characterAni, m_hearAni01, m_hearAni02}) {
        if (asking) {
            animation->PlaySpriteAnimation();
        } else {
            animation->StopSpriteAnimation();
        }
    }
}

}  // namespace solvarra
