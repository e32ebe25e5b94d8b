/*
 * Shows an icon that bounces while it is visible. `Build` must run first, as it makes the icon and
 * the animation that the other methods use.
 */
#include "framework/kit/Badge.h"

#include "engine/scene/Node.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void Badge::Build(Node& root, std::string_view icon, Vec2 position) {
    root.SetLocalPosition(position);
    m_icon = &ui::Icon(root, "Icon", icon, {}, 50);
    m_bounceAni = &root.Add<QNScaleBounceAnimation>();
    m_bounceAni->Init(1, 1.25F, 0.6F, 0, 2, true, 1.2F);
    root.SetActive(false);
}

void Badge::SetTint(Color tint) {
    m_icon->SetColor(tint);
}

// Stopping and hiding come first even for a badge already on show, so each show plays from a
// stopped animation.
void Badge::Show(bool shown) {
    m_bounceAni->StopAnimation();
    SetActive(false);
    if (!shown) return;
    SetActive(true);
    m_bounceAni->PlayAnimation();
}

}  // namespace solvarra
