/*
 * Replays queued events against the node tree once per dispatch. A press remembers the button and
 * the scroll view under it; from there it ends either as a click or, once the pointer has moved
 * far enough over a list, as a drag. Hit testing goes through the tree in the reverse of drawing
 * order, so the topmost graphic wins.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/ScrollView.h"

namespace solvarra {
namespace {

constexpr float kDragThreshold = 14;

Node* HitTest(Node& node, const Transform& parent, Vec2 point) {
    if (!node.IsActiveInHierarchy()) return nullptr;
    const Graphic* graphic = node.GetGraphic();
    const bool takesTaps = graphic && graphic->IsEnabled() && graphic->TakesTaps();
    // A leaf that takes no taps is dropped before any transform is worked out.
    if (!takesTaps && node.ChildCount() == 0) return nullptr;

    const Transform transform = parent * node.LocalTransform();
    if (transform.IsFlat()) return nullptr;
    const auto inside = [&] { return node.LocalRect().Contains(transform.Unapply(point)); };
    if (node.Clips() && !inside()) return nullptr;
    // Later children lie on top and children lie above their parent, so they are asked last to
    // first, and the node itself only after them.
    for (int i = node.ChildCount(); i-- > 0;) {
        if (Node* hit = HitTest(node.Child(i), transform, point)) return hit;
    }
    return takesTaps && inside() ? &node : nullptr;
}

template <class T>
T* Under(Node& root, Vec2 point) {
    // Only the topmost hit counts: a label that takes taps inside a button leads to that button,
    // but one lying over it from elsewhere in the tree blocks it.
    const Node* hit = solvarra::HitTest(root, point);
    return hit ? hit->GetInParents<T>() : nullptr;
}

}  // namespace

Node* HitTest(Node& root, Vec2 point) {
    return HitTest(root, Transform(), point);
}

void Input::Dispatch(Node& root) {
    // Both flags last from this dispatch to the next.
    m_pointerWentDown = false;
    m_backWentDown = false;
    for (const InputEvent& event : m_queue) {
        if (event.kind != InputEvent::Kind::Back) m_position = event.position;
        switch (event.kind) {
            case InputEvent::Kind::PointerDown: Press(root); break;
            case InputEvent::Kind::PointerMove: Move(); break;
            case InputEvent::Kind::PointerUp: Release(root); break;
            case InputEvent::Kind::Back: m_backWentDown = true; break;
            case InputEvent::Kind::Wheel:
                if (auto* list = Under<ScrollView>(root, m_position)) list->Wheel(event.wheel);
                break;
        }
    }
    m_queue.clear();
}

void Input::Press(Node& root) {
    // A press may arrive while the last one is still held, so its button and list are let go
    // first.
    LetGo();
    if (m_list) m_list->EndDrag();
    m_pointerWentDown = true;
    m_dragging = false;
    m_pressPosition = m_position;

    // Noted before the button is checked, so a list can also be dragged from a disabled button or
    // from none.
    m_list = Under<ScrollView>(root, m_position);
    if (m_list) m_list->StopMoving();

    Button* button = Under<Button>(root, m_position);
    if (!button || !button->IsInteractable()) return;
    m_pressed = button;
    for (const auto& component : button->GetNode().m_components) component->OnPointerDown();
}

void Input::Move() {
    if (!m_list) return;
    // A move of exactly 14 units still counts as a tap; anything longer lets go of the button, so
    // the release won't click it.
    if (!m_dragging && (m_position - m_pressPosition).Length() > kDragThreshold) {
        m_dragging = true;
        LetGo();
        m_list->BeginDrag(m_pressPosition);
    }
    if (m_dragging) m_list->Drag(m_position);
}

void Input::Release(Node& root) {
    // The release may lie further away than the last move, so its position can still turn the
    // press into a drag.
    Move();
    if (m_list) m_list->EndDrag();
    m_list = nullptr;
    Button* button = LetGo();
    // The pointer must come up over the same button that it went down on.
    if (button && button == Under<Button>(root, m_position)) button->Click();
}

Button* Input::LetGo() {
    // Cleared before the hooks run, so a further call finds no press and tells nobody twice.
    Button* button = std::exchange(m_pressed, nullptr).Get();
    if (!button) return nullptr;
    for (const auto& component : button->GetNode().m_components) component->OnPointerUp();
    return button;
}

}  // namespace solvarra
