#pragma once

#include "engine/widgets/Image.h"
#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Fills or empties a bar. Its fill amounts may be changed while it runs.
class QNBarAnimation : public QNLinearAnimation<Image, float> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(float from, float to, float duration, float startPause = 0, bool loop = false, float loopPause = 0);
    void PlayBarAnimation(Action callback = nullptr);
    /// Calls back at once.
    void StopBarAnimation() { Finish(); }
    void PauseBarAnimation() { m_checkTime = false; }
    /// Does nothing to a bar that has ended.
    void ResumeBarAnimation() { m_checkTime = true; }

    float fromFillAmount = 0.1F;
    float toFillAmount = 0.2F;
    bool isLoop = false;
    /// Has no effect: between its cycles the bar rests for `startPauseTime`.
    float loopPauseTime = 0;

private:
    void Apply(Image& image, float amount) override;
    void OnLegEnd() override;
};

}  // namespace solvarra
