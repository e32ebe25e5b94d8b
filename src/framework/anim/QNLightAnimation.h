#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

/// Rays that fade in and turn behind something worth looking at.
class QNLightAnimation : public Component {
public:
    /// Makes rays `size` wide, unseen until they are played.
    static QNLightAnimation& Create(Node& parent, std::string_view name, Vec2 position, float size = 600,
                                    std::string_view art = "Effect/EffectRays", bool clockwise = true);

    /// Turns its own node, unless that has a `QNTweenAnimation` which says otherwise.
    explicit QNLightAnimation(bool clockwise = true) : m_clockwise(clockwise) {}

    void PlayLightEffectAnimation();
    void StopLightEffectAnimation();

private:
    void OnDisable() override;

    bool m_clockwise;
    bool m_isLit = false;
};

}  // namespace solvarra
