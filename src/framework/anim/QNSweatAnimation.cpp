#include "framework/anim/QNSweatAnimation.h"

#include "engine/widgets/Image.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"

namespace solvarra {
namespace {

constexpr Vec2 kRise{0, 50};

}  // namespace

QNSweatAnimation::QNSweatAnimation(Image& sweat01, Image& sweat02) : m_drops{&sweat01.GetNode(), &sweat02.GetNode()} {}

void QNSweatAnimation::Init(float durationTime, float nextPauseTime, float pauseTime) {
    m_durationTime = durationTime;
    m_nextPauseTime = nextPauseTime;
    m_pauseTime = pauseTime;
    m_checkLoop = false;
}

void QNSweatAnimation::PlaySweatAnimation() {
    // Or a second loop would run beside the first.
    m_pending.Cancel();
    m_checkLoop = true;
    PlaySweatFirstAnimation();
}

void QNSweatAnimation::StopSweatAnimation() {
    m_checkLoop = false;
    // A hidden drop's animations stop by themselves.
    for (Node* drop : m_drops) drop->SetActive(false);
}

void QNSweatAnimation::PlaySweatFirstAnimation() {
    if (!m_checkLoop) return;
    PlayDrop(*m_drops[0]);
    m_drops[1]->SetActive(false);
    m_pending.After(m_nextPauseTime, [this] { PlaySweatNextAnimation(); });
}

void QNSweatAnimation::PlaySweatNextAnimation() {
    if (!m_checkLoop) return;
    PlayDrop(*m_drops[1]);
    m_pending.After(m_pauseTime, [this] { PlaySweatFirstAnimation(); });
}

void QNSweatAnimation::PlayDrop(Node& drop) const {
    drop.SetActive(true);
    if (auto* frames = drop.Get<QNSpriteAnimation>()) frames->PlaySpriteAnimation();
    auto& move = drop.GetOrAdd<QNMoveAnimation>();
    move.Init({}, kRise, m_durationTime);
    move.PlayAnimation();
    drop.GetOrAdd<QNFadeAnimation>().PlayDisappearAnimation();
}

}  // namespace solvarra
