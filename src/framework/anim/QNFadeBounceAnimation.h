#pragma once

#include <optional>

#include "engine/widgets/Graphic.h"
#include "framework/anim/QNBounceAnimation.h"

namespace solvarra {

/// Blinks images or labels. All of them take the colour that the last one had at the play.
class QNFadeBounceAnimation : public QNBounceAnimation<Graphic, float> {
public:
    using QNBounceAnimation::QNBounceAnimation;

    void Init(float from, float to, float duration, float startPause = 0, int count = 1, bool loop = false,
              float loopPause = 0);
    void PlayAnimation(Action callback = nullptr);
    /// Leaves the alpha at which the current leg started.
    void StopAnimation();

    float fromAlpha = 1;
    float toAlpha = 1;

private:
    void Apply(Graphic& image, float alpha) override { image.SetColor(m_color.value_or(Color()).WithAlpha(alpha)); }
    float Corner(int leg) const override { return leg == 0 ? fromAlpha : toAlpha; }

    /// Unknown before the first play, when a stop has nothing to put back.
    std::optional<Color> m_color;
};

}  // namespace solvarra
