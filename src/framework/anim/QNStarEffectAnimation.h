#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNStarEffectItem;

/// A burst of stars that fly out from its node, one just after another.
class QNStarEffectAnimation : public Component {
public:
    using OnFinishedCallback = Action;

    /// Makes `count` stars that fly as far as `radius`.
    static QNStarEffectAnimation& Create(Node& parent, std::string_view name, Vec2 position, float radius = 170,
                                         int count = 10);

    /// Hides the stars.
    void Init();
    /// The node must be active.
    void PlayStarEffectAnimation();
    /// Called when the last star sets off.
    void SetOnFinishedCallback(OnFinishedCallback callback) { m_onFinishedCallback = std::move(callback); }

    OnFinishedCallback m_onFinishedCallback;

private:
    Routine LaunchStars();

    std::vector<QNStarEffectItem*> m_itemArr;
    std::size_t m_seq = 0;
};

}  // namespace solvarra
