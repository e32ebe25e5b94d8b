#include "popups/social/ShareBar.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/render/Bitmap.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/kit/Kit.h"
#include "platform/services/Sharing.h"
#include "popups/common/LoadingPopup.h"
#include "services/PluginManager.h"

namespace solvarra {
namespace {

struct ShareButton {
    std::string_view name;
    /// The same in every language.
    std::string_view caption;
    ui::Tone tone;
    std::string_view icon;
    ShareTarget target;
};

constexpr ShareButton kButtons[] = {
    {"FaceBook", "Facebook", ui::Tone::Blue, "Icon/IconGuest", ShareTarget::FaceBook},
    {"Twitter", "Twitter", ui::Tone::Teal, "Icon/IconChicken", ShareTarget::Twitter},
    {"Instagram", "Instagram", ui::Tone::Pink, "Icon/IconCamera", ShareTarget::Instagram},
    {"WhatsApp", "WhatsApp", ui::Tone::Green, "Icon/IconChat", ShareTarget::WhatsApp},
    {"Etc", "...", ui::Tone::Violet, "Icon/IconShare", ShareTarget::Sheet},
};

}  // namespace

void ShareBar::Build(Node& root) {
    BuildButtons(root, {this, &ShareBar::OnClickShare});
}

void ShareBar::BuildButtons(Node& root, const Callback<ShareTarget>& onClick) {
    constexpr float kPitch = 128;
    float x = -2 * kPitch;
    for (const ShareButton& button : kButtons) {
        ui::IconButton(root, Format("Btn{0}", button.name), {x, 0}, 100, button.tone, button.icon)
            .SetOnClick({&root, [onClick, &button] { onClick(button.target); }});
        ui::Text(root, "Caption", {x, -72}, {kPitch, 40}, ui::kOutlined.Size(22).Outline(2.5F)).SetText(button.caption);
        x += kPitch;
    }
}

void ShareBar::OnClickShare(ShareTarget target) {
    if (!std::exchange(m_isSharing, true)) StartRoutine(CaptureAndShare(target));
}

Routine ShareBar::CaptureAndShare(ShareTarget target) {
    constexpr float kPause = 0.1F;
    PluginManager& services = PluginManager::Instance();
    SoundManager::Instance().PlayEffect(eSoundEffectType::Camera);
    const Bitmap picture = Engine::Instance().CaptureScreen();
    co_await Seconds(kPause);

    services.DisableAppOpenAD();
    m_waiting = LoadingPopup::Open();
    services.Share(target, picture);
    co_await Seconds(kPause);

    m_waiting.Close();
    co_await Seconds(kPause);
    services.EnableAppOpenAD();
    m_isSharing = false;
}

void ShareBar::OnDisable() {
    if (!std::exchange(m_isSharing, false)) return;
    m_waiting.Close();
    PluginManager::Instance().EnableAppOpenAD();
}

}  // namespace solvarra
