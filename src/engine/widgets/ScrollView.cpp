#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace solvarra {
namespace {

constexpr float kWheelNotch = 90;
/// The share of its speed that a flung list keeps from one step to the next.
constexpr float kGlide = 0.95F;
/// How much the latest step of a drag counts towards the speed of the fling.
constexpr float kSmoothing = 0.4F;
constexpr float kRestingSpeed = 10;

}  // namespace

ScrollView::ScrollView(Node& content, ScrollAxis axis) : m_content(&content), m_axis(axis) {}

void ScrollView::Awake() {
    GetNode().SetClips(true);
    // Joining only now puts the clamp after the scene root's update, and so after the animations that move content.
    SetUpdates(Updates::WhileActive);
}

void ScrollView::OnDisable() {
    EndDrag();
    StopMoving();
}

void ScrollView::BeginDrag(Vec2 pointer) {
    m_dragging = true;
    m_pointer = pointer;
}

void ScrollView::Drag(Vec2 pointer) {
    if (!m_dragging) return;
    const Transform transform = GetNode().ScreenTransform();
    const float distance = Along(transform.Unapply(pointer) - transform.Unapply(m_pointer));
    m_pointer = pointer;
    m_draggedInStep += distance;
    MoveBy(distance);
}

void ScrollView::Wheel(float notches) {
    StopMoving();
    MoveBy(notches * (m_axis == ScrollAxis::Vertical ? -kWheelNotch : kWheelNotch));
}

void ScrollView::Update() {
    const float dragged = std::exchange(m_draggedInStep, 0.0F);
    if (m_dragging) {
        m_velocity = Lerp(m_velocity, dragged / Time::kStep, kSmoothing);
        MoveBy(0);
        return;
    }
    m_velocity *= kGlide;
    if (!MoveBy(m_velocity * Time::kStep) || std::abs(m_velocity) < kRestingSpeed) StopMoving();
}

bool ScrollView::MoveBy(float distance) {
    const Rect view = GetNode().LocalRect();
    const Rect content = m_content->LocalTransform().Bounds(m_content->LocalRect());
    const float least = Along(view.max - content.max);
    const float most = Along(view.min - content.min);
    const bool vertical = m_axis == ScrollAxis::Vertical;
    const float allowed = least <= most ? std::clamp(distance, least, most) : vertical ? least : most;
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + (vertical ? Vec2{0, allowed} : Vec2{allowed, 0}));
    return allowed == distance;
}

}  // namespace solvarra
