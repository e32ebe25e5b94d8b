/*
 * Plays sparkles that drift diagonally away from a given point, taking them in turn from a fixed
 * ring. When all twelve have been used, the next call restarts the oldest one.
 */
#include "floor/effects/CustomerSparkle.h"

#include "framework/anim/QNMoveAnimation.h"
#include "framework/kit/Flipbook.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr std::array<Vec2, 4> kDiagonals{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr float kDriftMin = 40;
constexpr float kDriftMax = 80;
constexpr float kDriftTime = 1;

}  // namespace

void CustomerSparkle::Init() {
    for (const Sparkle& sparkle : m_sparkles) sparkle.frames->SetActive(false);
    m_seq = 0;
}

void CustomerSparkle::PlaySparkleAnimation(Vec2 position) {
    const Sparkle& sparkle = m_sparkles[m_seq];
    m_seq = (m_seq + 1) % m_sparkles.size();
    ui::PlayBurst(*sparkle.frames);
    const Vec2 direction = kDiagonals[static_cast<std::size_t>(Random::Int(0, 4))];
    const Vec2 drift{Random::Float(kDriftMin, kDriftMax), Random::Float(kDriftMin, kDriftMax)};
    // The signs come from the diagonal and the lengths from the drift: from {100, 200} with {-1,
    // 1} and {50, 70} the sparkle ends at {50, 270}.
    sparkle.move->Init(position, position + direction * drift, kDriftTime);
    sparkle.move->PlayAnimation();
}

}  // namespace solvarra
