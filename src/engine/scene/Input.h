#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Weak.h"

namespace solvarra {

class Button;
class Node;
class ScrollView;

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back };

    Kind kind;
    /// In canvas units.
    Vec2 position;
    /// Notches of the wheel, away from the user.
    float wheel = 0;
};

/// The node of the topmost graphic that takes a tap at `point`, or null.
Node* HitTest(Node& root, Vec2 point);

/// The one pointer and the back key. Events wait for the next step, which turns them into presses, taps and drags.
class Input {
public:
    void Push(const InputEvent& event) { m_queue.push_back(event); }
    void Dispatch(Node& root);

    bool BackWentDown() const { return m_backWentDown; }
    bool PointerWentDown() const { return m_pointerWentDown; }
    Vec2 PointerPosition() const { return m_position; }

private:
    void Press(Node& root);
    void Move();
    void Release(Node& root);
    /// Ends the press without a tap, and gives the button that was held.
    Button* LetGo();

    std::vector<InputEvent> m_queue;
    Vec2 m_position;
    Vec2 m_pressPosition;
    Weak<Button> m_pressed;
    /// The list under the press, which takes the pointer over once it has moved far enough.
    Weak<ScrollView> m_list;
    bool m_dragging = false;
    bool m_pointerWentDown = false;
    bool m_backWentDown = false;
};

}  // namespace solvarra
