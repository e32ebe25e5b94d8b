#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace solvarra {

/// Holds a service's answers until the next frame, so that none arrives inside the call that asked for it.
class AnswerQueue : public Tracked {
public:
    template <class... Parameters, class... Arguments>
    void Post(Callback<Parameters...> answer, Arguments... arguments) {
        m_waiting.emplace_back(this, [answer = std::move(answer), arguments...] { answer(arguments...); });
    }

    /// What is posted meanwhile waits for the next delivery.
    void Deliver() {
        for (const Action& answer : std::exchange(m_waiting, {})) answer();
    }

private:
    std::vector<Action> m_waiting;
};

}  // namespace solvarra
