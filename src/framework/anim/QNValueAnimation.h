#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "framework/anim/QNAnimation.h"
#include "framework/anim/Targets.h"

namespace solvarra {

/// An animation that shows one changing `Value` on all its targets, each a node or a component of type `Target`.
template <class Target, class Value>
class QNValueAnimation : public QNAnimation {
public:
    /// See `Targets`.
    template <class... Given>
    explicit QNValueAnimation(Given&&... targets) : m_targets(targets...) {}

protected:
    virtual void Apply(Target& target, Value value) = 0;

    /// The steps that every play begins with. `noTargets` is the warning for a play that has nothing to show on; such a
    /// run still takes its time and calls back.
    void Begin(Action callback, Value start, std::string_view noTargets) {
        m_onFinishedAnimationCallback = std::move(callback);
        m_className = noTargets.substr(0, noTargets.find_first_of(" :"));
        Run();
        if (Show(start) > 0 ? m_targets.IsOwnNode() : m_targets.IsEmpty()) Log::Warning(noTargets, ParentName());
    }

    /// Returns how many targets are missing.
    int Show(Value value) {
        return ForEachTarget([this, value](Target& target) { Apply(target, value); });
    }

    /// As `Show`, from inside a tick, where a missing target is worth a warning.
    void ShowTick(Value value) {
        if (Show(value) > 0 && !m_targets.IsOwnNode()) {
            Log::Warning("{0}:: QN_OnUpdate - target is null. name: {1}", m_className, GetNode().Name());
        }
    }

    template <class Visit>
    int ForEachTarget(Visit visit) {
        return m_targets.ForEach<Target>(GetNode(), visit);
    }

private:
    std::string_view ParentName() const {
        const Node* parent = GetNode().Parent();
        return parent ? parent->Name() : std::string_view();
    }

    Targets m_targets;
    std::string_view m_className;
};

}  // namespace solvarra
