#include "framework/anim/QNSparkleAnimation.h"

#include "engine/core/Log.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.5F;

}  // namespace

void QNSparkleAnimation::Init(float pauseTime, float startPauseTime) {
    GetNode().GetOrAdd<QNCanvasGroupAnimation>().Init(1);
    HideTwinkles();
    Halt();
    m_pauseTime = startPauseTime;
    m_loopPauseTime = pauseTime;
    m_checkChangePos = false;
}

void QNSparkleAnimation::PlaySparkleAnimation() {
    if (IsPlay()) return;
    if (m_effectAniArr.empty()) {
        Log::Error("QNSparkleAnimation:: PlaySparkleAnimation - ani is null.");
        return;
    }
    Run();
    m_seq = 0;
}

void QNSparkleAnimation::SetChangePos(Vec2 fromPos, Vec2 toPos) {
    m_checkChangePos = true;
    m_fromPos = fromPos;
    m_toPos = toPos;
}

void QNSparkleAnimation::PlayDisappearAnimation() {
    GetNode().GetOrAdd<QNCanvasGroupAnimation>().PlayDisappearAnimation(kFadeTime);
}

void QNSparkleAnimation::PlayDisappearAnimation(float pauseTime) {
    m_pending.After(pauseTime, [this] { PlayDisappearAnimation(); });
}

void QNSparkleAnimation::Advance() {
    if (!TakeStep()) return;
    m_pauseTime = m_loopPauseTime;
    QNSpriteAnimation& twinkle = *m_effectAniArr[m_seq];
    m_seq = (m_seq + 1) % m_effectAniArr.size();

    twinkle.SetActive(true);
    twinkle.PlaySpriteAnimation();
    if (m_checkChangePos) {
        twinkle.GetNode().SetLocalPosition(
            {Random::Float(m_fromPos.x, m_toPos.x), Random::Float(m_fromPos.y, m_toPos.y)});
    }
}

void QNSparkleAnimation::OnDisable() {
    QNAnimation::OnDisable();
    // They have stopped too, and would come back frozen.
    HideTwinkles();
}

void QNSparkleAnimation::HideTwinkles() {
    for (QNSpriteAnimation* twinkle : m_effectAniArr) twinkle->SetActive(false);
}

}  // namespace solvarra
