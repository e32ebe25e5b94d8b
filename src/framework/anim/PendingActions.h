#pragma once

#include <optional>

#include "framework/QNTimerController.h"

namespace solvarra {

/// Asks the timer service for actions that can all be called off, and that are when this is destroyed.
class PendingActions {
public:
    template <class Function>
    void After(float seconds, Function function) {
        if (!m_owner) m_owner.emplace();
        QNTimerController::Instance().PlayTimerAnimation(seconds, {&*m_owner, std::move(function)});
    }

    void Cancel() { m_owner.reset(); }

private:
    /// Stands in as the actions' owner, since an action is dropped when its owner is gone.
    struct Owner : Tracked {};

    std::optional<Owner> m_owner;
};

}  // namespace solvarra
