#include "framework/anim/QNStarEffectAnimation.h"

#include "engine/core/Log.h"
#include "framework/anim/QNStarEffectItem.h"

namespace solvarra {
namespace {

constexpr float kPauseTime = 0.01F;

}  // namespace

void QNStarEffectAnimation::Init() {
    for (QNStarEffectItem* star : m_itemArr) star->SetActive(false);
    m_seq = 0;
}

void QNStarEffectAnimation::PlayStarEffectAnimation() {
    if (m_itemArr.empty()) {
        Log::Warning("QNStarEffectAnimation:: PlayStarEffectAnimation - item is null.");
        return;
    }
    StartRoutine(LaunchStars());
}

Routine QNStarEffectAnimation::LaunchStars() {
    while (true) {
        co_await NextFrame();
        m_itemArr[m_seq]->SetActive(true);
        m_itemArr[m_seq]->PlayStarEffectAnimation();
        if (++m_seq == m_itemArr.size()) break;
        co_await Seconds(kPauseTime);
    }
    m_seq = 0;
    m_onFinishedCallback.RunOnce();
}

}  // namespace solvarra
