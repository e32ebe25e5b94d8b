#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

enum class ScrollAxis { Vertical, Horizontal };

/// Shows a part of a larger child through its node's rectangle. Whoever moves the content, it is kept within bounds at
/// every step; content that is too short to scroll rests at the top or the left.
class ScrollView : public Component {
public:
    explicit ScrollView(Node& content, ScrollAxis axis = ScrollAxis::Vertical);

    Node& Content() const { return *m_content; }
    void StopMoving() { m_velocity = 0; }

    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag() { m_dragging = false; }
    void Wheel(float notches);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float Along(Vec2 vector) const { return m_axis == ScrollAxis::Vertical ? vector.y : vector.x; }
    /// Moves the content as far as the bounds allow, and tells whether that was all the way.
    bool MoveBy(float distance);

    Node* m_content;
    ScrollAxis m_axis;
    bool m_dragging = false;
    Vec2 m_pointer;
    float m_draggedInStep = 0;
    /// In canvas units a second.
    float m_velocity = 0;
};

}  // namespace solvarra
