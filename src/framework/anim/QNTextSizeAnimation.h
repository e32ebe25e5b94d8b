/*
 * Declares a linear animation over a single float, which is handed to each target label through
 * `Apply`; the two ends of the box size and of the font size are kept here as plain fields.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "framework/anim/QNLinearAnimation.h"

namespace solvarra {

/// Resizes labels together with their letters.
class QNTextSizeAnimation : public QNLinearAnimation<Label, float> {
public:
    using QNLinearAnimation::QNLinearAnimation;

    void Init(Vec2 from, int fromFont, Vec2 to, int toFont, float duration, float startPause = 0);
    void PlayAnimation(Action callback = nullptr);

    float fromWidth = 1;
    float fromHeight = 1;
    int fromFontSize = 30;
    float toWidth = 2;
    float toHeight = 2;
    int toFontSize = 50;

private:
    void Apply(Label& label, float amount) override;

    Vec2 m_fromSize;
    Vec2 m_toSize;
};

}  // namespace solvarra
