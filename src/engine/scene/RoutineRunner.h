#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace solvarra {

class Component;

/// Keeps the running routines and resumes them in the order in which they were started.
class RoutineRunner {
public:
    /// Runs it up to its first wait.
    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);

    /// From here on, what is started or resumed waits at least until the next step.
    void BeginStep() { ++m_step; }
    void Resume(float deltaTime);

private:
    struct Entry {
        Routine routine;
        RoutineHandle handle;
        /// Null once stopped. The coroutine may be the very one that is running, so it is destroyed later.
        const Component* owner;
        std::uint64_t startedInStep;
    };

    std::vector<Entry> m_entries;
    std::uint64_t m_started = 0;
    std::uint64_t m_step = 0;
};

}  // namespace solvarra
