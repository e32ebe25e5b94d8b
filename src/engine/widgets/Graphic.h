#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

struct DrawCommand;
struct DrawList;

/// What a node shows in its rectangle: an image or a label.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// A disabled graphic is neither drawn nor tapped; its node's children still are.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }

    /// Whether taps stop here or go through to what lies beneath. Alpha plays no part in that.
    bool TakesTaps() const { return m_takesTaps; }
    void SetTakesTaps(bool takesTaps) { m_takesTaps = takesTaps; }

    /// Completes `command`, which has the place and the tint, and adds the result to the list.
    virtual void Draw(DrawCommand command, DrawList& list) const = 0;

private:
    Color m_color;
    bool m_isEnabled = true;
    bool m_takesTaps = true;
};

}  // namespace solvarra
