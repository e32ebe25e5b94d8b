#pragma once

#include <concepts>
#include <ranges>
#include <vector>

#include "engine/scene/Node.h"

namespace solvarra {

/// What an animation works on: the nodes that its constructor was given or, if it was given nothing, its own node.
/// A target is given as a node or as any component of it, by reference or by pointer, singly or in a container.
class Targets {
public:
    template <class... Given>
    explicit Targets(Given&&... given) : m_isOwnNode(sizeof...(Given) == 0) {
        (Add(given), ...);
    }

    bool IsOwnNode() const { return m_isOwnNode; }
    bool IsEmpty() const { return !m_isOwnNode && m_nodes.empty(); }

    /// Visits each target's node, or its component of type `T`. Returns how many targets were gone or had none.
    template <class T, class Visit>
    int ForEach(Node& own, Visit visit) const {
        int missing = 0;
        const auto visitNode = [&](Node* node) {
            T* target = As<T>(node);
            if (target) visit(*target);
            missing += target ? 0 : 1;
        };
        if (m_isOwnNode) visitNode(&own);
        for (const Weak<Node>& node : m_nodes) visitNode(node.Get());
        return missing;
    }

    /// For animations with a single target; null if it is missing.
    template <class T>
    T* First(Node& own) const {
        return As<T>(m_isOwnNode ? &own : m_nodes.empty() ? nullptr : m_nodes.front().Get());
    }

private:
    template <class T>
    static T* As(Node* node) {
        if constexpr (std::same_as<T, Node>) {
            return node;
        } else {
            return node ? node->Get<T>() : nullptr;
        }
    }

    void Add(Node& node) { m_nodes.emplace_back(&node); }
    void Add(Node* node) { m_nodes.emplace_back(node); }
    void Add(const Component& component) { Add(component.GetNode()); }
    void Add(const Component* component) { Add(component ? &component->GetNode() : nullptr); }
    template <std::ranges::range Several>
    void Add(const Several& several) {
        for (auto* target : several) Add(target);
    }

    bool m_isOwnNode;
    std::vector<Weak<Node>> m_nodes;
};

}  // namespace solvarra
