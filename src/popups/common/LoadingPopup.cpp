#include "popups/common/LoadingPopup.h"

#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/anim/QNRotationAnimation.h"

namespace solvarra {
namespace {

constexpr float kPatienceSeconds = 15;

}  // namespace

PopupShowing LoadingPopup::Open() {
    auto* waiting = PopupManager::Instance().Show<LoadingPopup>();
    if (waiting) waiting->Init(Localize("LoadingPopup_NextStep"));
    return PopupShowing(waiting);
}

void LoadingPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    // Only the answer ends the wait, and it goes to the window beneath, so the back key closes nothing while it waits.
    m_checkBackKeyWaits = true;
    m_ani->PlayAnimation();
}

void LoadingPopup::Init(std::string_view desc) {
    if (m_timer.IsPlay()) {
        m_timer.ResetTimer(kPatienceSeconds);
    } else {
        m_timer.PlayAnimation(kPatienceSeconds, {this, &LoadingPopup::Close});
    }
    m_text->SetText(desc);
}

void LoadingPopup::Close() {
    m_ani->StopAnimation();
    m_timer.StopAnimation();
    PopupBase::Close();
}

}  // namespace solvarra
