/*
 * Offers a row of share buttons and, when used as a component, carries out the share itself. A tap
 * starts a routine that photographs the screen, puts up the waiting popup, shares the picture and
 * tidies up after short pauses. m_isSharing spans that whole run: it holds back further taps and
 * tells OnDisable whether there is anything to undo.
 */
#include "popups/social/ShareBar.h"

#include <vector>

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

// The order here is the order of the buttons from left to right.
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

// Only the apps that the device has are offered, and the row closes up around them. The share sheet is "..." beside
// them, and alone it simply shares.
void ShareBar::BuildButtons(Node& root, const Callback<ShareTarget>& onClick) {
    constexpr float kPitch = 128;
    const PluginManager& services = PluginManager::Instance();
    std::vector<const ShareButton*> offered;
    for (const ShareButton& button : kButtons) {
        if (services.CanShare(button.target)) offered.push_back(&button);
    }
    const bool alone = offered.size() == 1;
    // The row is centred on 0: three buttons stand at -128, 0 and 128. With none offered the
    // unsigned size wraps, but the loop then has no turn and x goes unused.
    float x = -kPitch * static_cast<float>(offered.size() - 1) / 2;
    for (const ShareButton* shown : offered) {
        const ShareButton& button = *shown;
        // The callback is copied into the handler, because the caller's may be gone by the time of
        // a tap. The button can be held by reference, as the table is static.
        ui::IconButton(root, Format("Btn{0}", button.name), {x, 0}, 100, button.tone, button.icon)
            .SetOnClick({&root, [onClick, &button] { onClick(button.target); }});
        // Beside others a caption has one pitch of width, so that it keeps clear of its
        // neighbours. A lone one may take three, which leaves room for the translated word.
        Label& caption = ui::Text(root, "Caption", {x, -72}, {alone ? 3 * kPitch : kPitch, 40},
                                  ui::kOutlined.Size(22).Outline(2.5F), alone ? "Share" : "");
        if (!alone) caption.SetText(button.caption);
        x += kPitch;
    }
}

// The exchange yields the old value, so a tap during a running share is dropped.
void ShareBar::OnClickShare(ShareTarget target) {
    if (!std::exchange(m_isSharing, true)) StartRoutine(CaptureAndShare(target));
}

Routine ShareBar::CaptureAndShare(ShareTarget target) {
    constexpr float kPause = 0.1F;
    PluginManager& services = PluginManager::Instance();
    SoundManager::Instance().PlayEffect(eSoundEffectType::Camera);
    // The picture is taken before the waiting popup opens, or that popup would be in it. It lives
    // in the routine's own frame and so lasts through the pauses.
    const Bitmap picture = Engine::Instance().CaptureScreen();
    co_await Seconds(kPause);

    services.DisableAppOpenAD();
    m_waiting = LoadingPopup::Open();
    services.Share(target, picture);
    co_await Seconds(kPause);

    m_waiting.Close();
    co_await Seconds(kPause);
    services.EnableAppOpenAD();
    // Cleared last, so that an interruption at any pause before this still finds the flag set and
    // is tidied up.
    m_isSharing = false;
}

void ShareBar::OnDisable() {
    // After a finished share, or none, there is nothing to undo. Otherwise both steps below run,
    // even if the routine had got no further than its first pause.
    if (!std::exchange(m_isSharing, false)) return;
    m_waiting.Close();
    PluginManager::Instance().EnableAppOpenAD();
}

}  // namespace solvarra
