#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace solvarra {

class Node;

/// When a component's `Update` is called.
enum class Updates { Never, WhileActive, Always };

/// Behaviour attached to a node, which owns it. Its node is known from just after its construction.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *m_node; }

    /// Shorthands for the node's own.
    void SetActive(bool active);
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;

protected:
    /// Runs once, when the node first becomes active in the hierarchy. What a component has built wakes before it does;
    /// only the components of a scene's root wake first.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// The node has left the active hierarchy, and this component's routines have been stopped.
    virtual void OnDisable() {}
    /// Once a step, if asked for with `SetUpdates`.
    virtual void Update() {}
    /// The button on the same node was pressed or let go.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

    void SetUpdates(Updates updates);

    /// Runs the routine up to its first wait. An inactive component runs none.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class Engine;
    friend class Input;
    friend class Node;

    /// Tells the component if its node's activity is no longer what it last heard.
    void FollowNode();

    Node* m_node = nullptr;
    Updates m_updates = Updates::Never;
    bool m_listedForUpdates = false;
    bool m_awake = false;
    bool m_enabled = false;
    bool m_hasRoutines = false;
};

}  // namespace solvarra
