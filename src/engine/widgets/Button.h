#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

/// Gets the taps on its node's graphic and on those below it in the tree.
class Button : public Component {
public:
    /// Replaces the earlier handler.
    void SetOnClick(Action onClick) { m_onClick = std::move(onClick); }

    /// A button that is not interactable swallows its taps.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    void Click() const {
        if (m_interactable) m_onClick();
    }

private:
    Action m_onClick;
    bool m_interactable = true;
};

}  // namespace solvarra
