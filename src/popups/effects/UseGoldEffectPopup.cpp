/*
 * Flies a light from one point to another, then replaces it with a sparkle and a star at the
 * landing point. The end of the move starts both flashes and runs the caller's callback, and the
 * end of the star animation closes the popup. The callback therefore comes before the closing,
 * while the flashes are still playing.
 */
#include "popups/effects/UseGoldEffectPopup.h"

#include "engine/core/Format.h"
#include "engine/widgets/Image.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"

namespace solvarra {
namespace {

constexpr float kFlightSeconds = 0.5F;
constexpr float kFlightVolume = 0.2F;
constexpr float kTwinkleDelay = 0.5F;

}  // namespace

void UseGoldEffectPopup::Show() {
    PopupBase::Show();
    m_checkCloseBackBtn = false;
    m_checkBackKeyPassesOver = true;
}

void UseGoldEffectPopup::PlayUseGoldEffectAnimation(Vec2 fromPos, Vec2 toPos,
                                                    OnFinishedMoveAnimationCallback callback) {
    SetOnFinishedAnimationCallback(std::move(callback));
    SoundManager::Instance().PlayEffect(eSoundEffectType::ItemMove, kFlightVolume, 0);

    ChangeLightImage(eLightColorType::Yellow);
    m_lightImage->SetActive(true);
    m_lightAni->Init(fromPos, toPos, kFlightSeconds);
    m_lightAni->PlayAnimation({this, &UseGoldEffectPopup::PlayEffectStarAnimation});

    ChangeSparkleImage(eSparkleColorType::Red);
    // Both flashes are hidden and placed at the target before the light arrives, so landing only
    // has to switch them on.
    for (QNSpriteAnimation* flash : {m_sparkleAni, m_starAni}) {
        flash->SetActive(false);
        flash->GetNode().SetLocalPosition(toPos);
    }
}

void UseGoldEffectPopup::ChangeLightImage(eLightColorType type) {
    // The enum value is the index, from Blue at 0 to Yellow at 5, so the sprites must be loaded in
    // that order.
    m_lightImage->SetSprite(m_lgihtSpriteArr[static_cast<std::size_t>(type)]);
}

void UseGoldEffectPopup::ChangeSparkleImage(eSparkleColorType type) {
    m_sparkleAni->LoadFrames("Effect", GetSparkleSpriteName(type));
}

std::string UseGoldEffectPopup::GetSparkleSpriteName(eSparkleColorType type) {
    // The number is padded to two digits: Red is 1 and gives "AddEffect01", Green is 4 and gives
    // "AddEffect04".
    return Format("AddEffect{0:00}", static_cast<int>(type));
}

void UseGoldEffectPopup::PlayEffectStarAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Twinkle01, kTwinkleDelay);
    m_lightImage->SetActive(false);
    for (QNSpriteAnimation* flash : {m_sparkleAni, m_starAni}) {
        flash->SetActive(true);
        flash->PlaySpriteAnimation();
    }
    // Only the star reports its end; a sparkle that is still running then is hidden along with it.
    m_starAni->SetOnFinishedAnimationCallback({this, &UseGoldEffectPopup::OnFinishedEffectAnimation});
    m_onFinishedMoveAnimationCallback.RunOnce(0);
}

void UseGoldEffectPopup::OnFinishedEffectAnimation() {
    m_sparkleAni->SetActive(false);
    m_starAni->SetActive(false);
    Close();
}

}  // namespace solvarra
