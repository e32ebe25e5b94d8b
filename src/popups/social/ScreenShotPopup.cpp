/*
 * Photographs the screen, shows the picture in a frame and shares it on request. Init takes the
 * picture before the popup appears and sizes the frame to it. A share turns off the app-open ad,
 * puts up the waiting popup and starts a timer, whose end undoes both and closes this popup.
 */
#include "popups/social/ScreenShotPopup.h"

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/QNTimerController.h"
#include "framework/SoundManager.h"
#include "popups/common/LoadingPopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {

void ScreenShotPopup::Awake() {
    m_desc->SetText(GameManager::ConvertTextToColor(Localize("Share_ScreenShot")));
}

void ScreenShotPopup::Init() {
    constexpr int kHeight = 750;
    constexpr Vec2 kFrameMargins{32, 36};
    auto picture = std::make_shared<const Bitmap>(Engine::Instance().CaptureScreen());
    // The width follows the picture's proportions: 1080 x 1920 gives 750 * 1080 / 1920 = 421. A
    // capture without height gives width 0 instead of a division by zero. This has to come before
    // the picture is moved away below.
    const int width = picture->height > 0 ? kHeight * picture->width / picture->height : 0;
    const Vec2 size{static_cast<float>(width), kHeight};
    m_rawImage->SetBitmap(std::move(picture));
    m_rawImage->GetNode().SetSize(size);
    m_frame->SetSize(size + kFrameMargins);
    // The base version is named because this class's own Show does nothing.
    TapToClosePopup::Show();
}

void ScreenShotPopup::OnClickShare(ShareTarget target) {
    constexpr float kPauseBeforeClosing = 0.2F;
    PluginManager& services = PluginManager::Instance();
    SoundManager::Instance().PlayEffect_Button();
    services.DisableAppOpenAD();
    m_waiting = LoadingPopup::Open();
    services.Share(target, *m_rawImage->GetBitmap());
    // Not `After`: the waiting popup must go even if this one has closed under it meanwhile.
    QNTimerController::Instance().PlayTimerAnimation(kPauseBeforeClosing, {this, &ScreenShotPopup::OnClickClose});
}

// The timer set in OnClickShare calls this 0.2 seconds after the share was started.
void ScreenShotPopup::OnClickClose() {
    SoundManager::Instance().PlayEffect_Button();
    PluginManager::Instance().EnableAppOpenAD();
    m_waiting.Close();
    Close();
}

}  // namespace solvarra
