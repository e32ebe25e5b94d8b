#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNMoveAnimation;
class QNScaleAnimation;
class QNSparkleAnimation;

/// One star on the restaurant's front. Its twinkle goes wherever it goes.
class UIMyRestaurantGradeItem : public Component {
public:
    void Build(Node& root);
    /// Hangs it up at its normal size. It first twinkles after `twinkleDelay`.
    void Init(Vec2 position, float twinkleDelay);
    /// Pops in with a bang.
    void PlayAppearAnimation(Action onFinished);
    void PlayMoveAnimation(Vec2 position, Action onFinished);

private:
    void OnDisable() override;

    QNScaleAnimation* m_scaleAni = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    QNSparkleAnimation* m_sparkleEffect = nullptr;
};

}  // namespace solvarra
