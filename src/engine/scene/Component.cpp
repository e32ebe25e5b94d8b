/*
 * Passes a component's requests on to its node and the engine, and turns changes of the node's
 * activity into hooks. `FollowNode` compares what the component last heard with the node's present
 * state, so calling it again without a change does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace solvarra {

void Component::SetActive(bool active) {
    m_node->SetActive(active);
}

bool Component::IsActiveSelf() const {
    return m_node->IsActiveSelf();
}

bool Component::IsActiveInHierarchy() const {
    return m_node->IsActiveInHierarchy();
}

void Component::SetUpdates(Updates updates) {
    m_updates = updates;
    // The flag is not cleared here, so switching between modes never lists the component twice.
    if (updates != Updates::Never && !std::exchange(m_listedForUpdates, true)) {
        Engine::Instance().m_updated.emplace_back(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInHierarchy()) {
        Log::Warning("Component:: StartRoutine - the node is inactive. name: {0}", m_node->Name());
        return {};
    }
    // Set before the start, since the routine runs up to its first wait in there and may itself
    // stop all routines.
    m_hasRoutines = true;
    return Engine::Instance().m_routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Instance().m_routines.Stop(handle);
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) Engine::Instance().m_routines.StopAll(*this);
}

void Component::FollowNode() {
    if (m_enabled == IsActiveInHierarchy()) return;
    // Flipped before the hooks, so that a nested call from one of them compares with the new
    // state.
    m_enabled = !m_enabled;
    if (!m_enabled) {
        StopAllRoutines();
        OnDisable();
        return;
    }
    if (!std::exchange(m_awake, true)) Awake();
    // Waking may have put the node to sleep again.
    if (m_enabled) OnEnable();
}

}  // namespace solvarra
