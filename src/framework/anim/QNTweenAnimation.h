#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/Tween.h"

namespace solvarra {

/// Plays the `Tween` of its node, as it is set up or with the caller's values.
///
///     node.Add<QNTweenAnimation>();
///     node.Add<QNTweenAnimation>(TweenSettings{.kind = TweenKind::Scale, .duration = 0.3F, .ease = Ease::OutBack});
///
/// A tween that was set up keeps its kind and ease, and ignores plays for another kind. Without one, each play makes
/// the kind of tween it needs.
class QNTweenAnimation : public Component {
public:
    using OnFinishedCallback = Action;

    static constexpr float kFadeTime = 0.5F;

    QNTweenAnimation() = default;
    explicit QNTweenAnimation(TweenSettings settings) : m_given(std::move(settings)) {}

    void PlayAnimation();
    void PlayAnimation(float delay);
    void PlayAppearAnimation(float duration = kFadeTime, float delay = 0);
    /// From the present alpha or, if that is 0, from 1.
    void PlayDisappearAnimation(float duration = kFadeTime, float delay = 0);
    /// White, in and out again.
    void PlaySparkleAnimation(float duration, bool loop, float delay);
    /// In anchored positions.
    void PlayMoveAnimation(Vec2 fromPos, Vec2 toPos, float duration, float delay = 0, bool isLoop = false);
    void PlayMoveAnimation(Vec2 fromPos, Vec2 toPos, float duration, float delay, const EaseCurve& easeCurve);
    /// Without `loop`, the loops stay as they were set up.
    void PlayScaleAnimation(float fromScale, float toScale, float duration, std::optional<bool> loop = std::nullopt);
    /// Types the text into the node's label.
    void PlayTextAnimation(std::string_view text, float durationTime);

    /// Jumps to the end values without calling back; the callback stays.
    void StopAnimation();
    void PlayFinishedAnimation() { StopAnimation(); }

    /// Plays leave it alone. It is dropped if the node is deactivated.
    void SetOnFinishedCallback(OnFinishedCallback callback) { m_onFinishedCallback = std::move(callback); }

    OnFinishedCallback m_onFinishedCallback;

private:
    void OnDisable() override;

    /// Finds the tween and rewinds it. Returns whether there is one.
    bool Prepare();
    /// Returns whether the tween is of that kind. `ease` is for a tween that was not set up.
    bool Prepare(TweenKind kind, Ease ease);
    void Start(float duration, float delay, bool loop);
    void Start();
    void OnFinishedAnimation() { m_onFinishedCallback.RunOnce(); }

    std::optional<TweenSettings> m_given;
    Tween* m_ani = nullptr;
    /// The tween was not set up, and follows the plays.
    bool m_isImprovised = false;
};

}  // namespace solvarra
