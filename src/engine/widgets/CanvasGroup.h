#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

/// Fades its node and everything below it together.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

private:
    float m_alpha = 1;
};

}  // namespace solvarra
