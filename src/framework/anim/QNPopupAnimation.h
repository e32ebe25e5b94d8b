#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

struct TweenSettings;

/// Scales and fades a popup's panel, which is its node, in and out.
class QNPopupAnimation : public Component {
public:
    using OnFinishedCallback = Action;

    /// Drops the callback of a disappearance that it cuts short.
    void PlayAppearAnimation();
    void PlayDisappearAnimation();
    /// Set it after the play. It is dropped if the node is deactivated.
    void SetOnFinishedCallback(OnFinishedCallback callback) { m_onFinishedCallback = std::move(callback); }

    OnFinishedCallback m_onFinishedCallback;

private:
    void OnDisable() override { m_onFinishedCallback = nullptr; }
    void PlayScale(float from, TweenSettings settings);
    void OnFinishedAnimation();

    bool m_isDisappearing = false;
};

}  // namespace solvarra
