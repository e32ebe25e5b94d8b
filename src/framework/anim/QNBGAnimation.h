#pragma once

#include "engine/widgets/Graphic.h"
#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Fades the dim behind a popup in and out. Alpha changes by 1 in the given duration, so either way takes 0.7 of it.
class QNBGAnimation : public QNLinearAnimation<Graphic, float> {
public:
    static constexpr float kDimAlpha = 0.7F;

    using QNLinearAnimation::QNLinearAnimation;

    void PlayAppearAnimation(float duration) { Play(0, kDimAlpha, duration); }
    void PlayDisappearAnimation(float duration) { Play(kDimAlpha, 0, duration); }

private:
    void Play(float from, float to, float duration) {
        Begin(nullptr, from, "QNBGAnimation :: PlayAnimation - m_imageList is null.");
        BeginLeg(from, to, duration * kDimAlpha);
    }
    void Apply(Graphic& image, float alpha) override { image.SetColor(Color::White(alpha)); }
};

}  // namespace solvarra
