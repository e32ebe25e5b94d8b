/*
 * Runs started coroutines step by step: a new one goes at once to its first wait, and `Resume`
 * counts the waits down. Stopping only clears the owner, and the sweep that ends `Resume` destroys
 * the coroutine.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/Time.h"

namespace solvarra {

RoutineHandle RoutineRunner::Start(const Component& owner, Routine routine) {
    const RoutineHandle handle{++m_started};
    // Copied before the move, and used instead of the entry, since a routine that starts others
    // may make the list reallocate.
    const auto coroutine = routine.m_coroutine;
    m_entries.push_back({std::move(routine), handle, &owner, m_step});
    coroutine.resume();
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (Entry& entry : m_entries) {
        if (entry.handle == handle) entry.owner = nullptr;
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (Entry& entry : m_entries) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void RoutineRunner::Resume(float deltaTime) {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto coroutine = m_entries[i].routine.m_coroutine;
        if (!m_entries[i].owner || coroutine.done() || m_entries[i].startedInStep == m_step) continue;
        coroutine.promise().wait -= deltaTime;
        // At normal speed, a wait of 0.5 seconds ends on the 30th step of 1/60.
        if (Time::Reached(0, coroutine.promise().wait)) coroutine.resume();
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.owner || entry.routine.m_coroutine.done(); });
}

}  // namespace solvarra
