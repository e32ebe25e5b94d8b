#pragma once

#include "engine/widgets/Graphic.h"
#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Fades images in or out, and makes their tint white.
class QNFadeAnimation : public QNLinearAnimation<Graphic, float> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(float duration, float startPause = 0, bool loop = false, float loopPause = 0);
    void PlayAppearAnimation(Action callback = nullptr) { Play(0, 1, std::move(callback)); }
    void PlayDisappearAnimation(Action callback = nullptr) { Play(1, 0, std::move(callback)); }
    void StopAnimation() { Halt(); }

    bool isLoop = false;
    /// Has no effect: between its cycles the fade rests for `startPauseTime`.
    float loopPauseTime = 0;

private:
    void Play(float from, float to, Action callback);
    void Apply(Graphic& image, float alpha) override { image.SetColor(Color::White(alpha)); }
    void OnLegEnd() override;
};

}  // namespace solvarra
