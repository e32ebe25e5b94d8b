/*
 * Sends a star from left to right in an endless loop: each finished crossing rests a moment and
 * then starts the next with new random values, until it is stopped.
 */
#include "popups/common/ShootingStarPopupItem.h"

#include "engine/widgets/Image.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr float kOffScreenX = 1000;
constexpr float kStaggerSeconds = 0.05F;
constexpr float kRestSeconds = 0.1F;

}  // namespace

void ShootingStarPopupItem::PlayShootingStarAnimation() {
    m_img->SetAlpha(Random::Float(0.3F, 0.8F));
    const float y = Random::Float(-30, 530);
    const float seconds = Random::Float(1.3F, 1.7F);
    // Star 4 waits 0.2 seconds, and does so before each crossing.
    m_moveAni->Init({-kOffScreenX, y}, {kOffScreenX, y}, seconds, static_cast<float>(m_seq) * kStaggerSeconds);
    m_moveAni->PlayAnimation({this, &ShootingStarPopupItem::OnFinishedShootingStarAnimation});
    m_fadeAni->PlayAnimation();
}

void ShootingStarPopupItem::StopShootingStarAnimation() {
    // A star at rest between crossings has only this timer, which would start it again.
    m_pending.Cancel();
    m_moveAni->StopAnimation();
    m_fadeAni->StopAnimation();
}

void ShootingStarPopupItem::OnFinishedShootingStarAnimation() {
    m_pending.After(kRestSeconds, [this] { PlayShootingStarAnimation(); });
}

}  // namespace solvarra
