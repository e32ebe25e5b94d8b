#pragma once

#include "framework/anim/QNTweenAnimation.h"
#include "framework/anim/Targets.h"

namespace solvarra {

/// Plays several tweens as one. The group ends with its first member, and the others then jump to their ends.
class QNTweenArrAnimation : public Component {
public:
    using OnFinishedCallback = Action;

    /// The members' nodes (see `Targets`); each gets a `QNTweenAnimation` if it has none.
    template <class... Given>
    explicit QNTweenArrAnimation(Given&&... members) : m_tweenAniArr(members...) {}

    void PlayAnimation();
    void PlayAppearAnimation(float duration, float delay = 0);
    void PlayDisappearAnimation(float duration, float delay = 0);
    /// Plays leave it alone. It is dropped if the node is deactivated.
    void SetOnFinishedCallback(OnFinishedCallback callback) { m_onFinishedCallback = std::move(callback); }

    OnFinishedCallback m_onFinishedCallback;

private:
    void OnDisable() override { m_onFinishedCallback = nullptr; }
    template <class Play>
    void PlayAll(Play play);
    void OnFinishedAnimation();

    Targets m_tweenAniArr;
};

}  // namespace solvarra
