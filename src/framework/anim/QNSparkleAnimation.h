#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "framework/anim/QNAnimation.h"

namespace solvarra {

class QNSpriteAnimation;

/// Twinkles that light up one after another, until it is stopped.
class QNSparkleAnimation : public QNAnimation {
public:
    static constexpr float PAUSE_TIME = 2;

    /// Makes `count` twinkles, each `size` wide, spread over `area`. `art` is their sequence of frames.
    static QNSparkleAnimation& Create(Node& parent, std::string_view name, Vec2 position, Vec2 area = {80, 80},
                                      float size = 44, int count = 5,
                                      std::string_view art = "Effect/SparkleYellowEffect");

    /// Hides all twinkles. The first will come after `startPauseTime`, the others `pauseTime` apart.
    void Init(float pauseTime, float startPauseTime);
    /// A running one ignores this.
    void PlaySparkleAnimation();
    /// Twinkles that are lit play to their end.
    void StopSparkleAnimation() { Halt(); }
    /// Until the next `Init`, each twinkle appears somewhere between these corners.
    void SetChangePos(Vec2 fromPos, Vec2 toPos);
    void PlayDisappearAnimation();
    void PlayDisappearAnimation(float pauseTime);

private:
    void Advance() override;
    void OnDisable() override;
    void HideTwinkles();

    std::vector<QNSpriteAnimation*> m_effectAniArr;
    float m_loopPauseTime = PAUSE_TIME;
    std::size_t m_seq = 0;
    bool m_checkChangePos = false;
    Vec2 m_fromPos;
    Vec2 m_toPos;
};

}  // namespace solvarra
