/*
 * Moves one cat through its part of a shared dance. PlayAppearAnimation puts the cat at the origin
 * and starts the Dance routine, which waits its turn, walks the corners and then reports its
 * place.
 */
#include "floor/visitors/PinkCatImg.h"

#include <array>

#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kSteps = 2 * PinkCatImg::kDanceCorners;
/// The last of four cats starts three steps late.
constexpr int kStepsOfBand = kSteps + 3;
constexpr float kHalfHeight = 100;

}  // namespace

Vec2 PinkCatImg::DanceCorner(int corner) {
    constexpr std::array<Vec2, kDanceCorners> kDiamond{{{0, 0}, {-1, -1}, {0, -2}, {1, -1}}};
    const Vec2 halfSize{GameManager::Instance().GetWaitingLinePosition().x / 2, kHalfHeight};
    // The remainder closes the loop: step 7 ends at corner 8, which is corner 0 again.
    return kDiamond[static_cast<std::size_t>(corner % kDanceCorners)] * halfSize;
}

void PinkCatImg::PlayAppearAnimation(int seq, float appearDurationTime, OnFinishedCallback callback) {
    // Ends a dance still running, which would otherwise move the cat too.
    StopAllRoutines();
    m_moveAni->StopAnimation();
    GetNode().SetLocalPosition({});
    m_ani->PlaySpriteAnimation();
    StartRoutine(Dance(seq, appearDurationTime, std::move(callback)));
}

Routine PinkCatImg::Dance(int seq, float appearDurationTime, OnFinishedCallback callback) {
    // With 24 seconds of cheering and 1 second to appear, a step lasts 22 / 11 = 2 seconds. Cat 3
    // starts at 1 + 6 and ends at 23, leaving 1 second to walk off.
    const float stepTime = (GameManager::Instance().pinkCatCheeringTime() - 2 * appearDurationTime) / kStepsOfBand;
    co_await Seconds(appearDurationTime);
    co_await Seconds(static_cast<float>(seq) * stepTime);
    for (int step = 0; step < kSteps; ++step) {
        m_moveAni->Init(DanceCorner(step), DanceCorner(step + 1), stepTime);
        m_moveAni->PlayAnimation();
        co_await Seconds(stepTime);
    }
    callback(seq);
}

}  // namespace solvarra
