#pragma once

#include <optional>

#include "framework/QNTimerController.h"

namespace solvarra {

/// Asks the timer service for actions that can all be called off, and that are when this is destroyed.
class PendingActions {
public:
    template <class Function>
    void After(float seconds, Function function) {
        QNTimerController::Instance().PlayTimerAnimation(seconds, Bind(std::move(function)));
    }

    /// An action to keep and hand to the timer service again and again. Calling it off makes it empty.
    template <class Function>
    Action Bind(Function function) {
        if (!m_owner) m_owner.emplace();
        return {&*m_owner, std::move(function)};
    }

    void Cancel() { m_owner.reset(); }

private:
    /// Stands in as the actions' owner, since an action is dropped when its owner is gone.
    struct Owner : Tracked {};

    std::optional<Owner> m_owner;
};

}  // namespace solvarra
