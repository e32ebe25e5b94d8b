#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace solvarra {

/// Makes its node's rectangle something that trigger areas notice.
class Collider : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Reports colliders that enter or leave its node's rectangle on the screen, in whichever layer they are.
/// A collider that is deactivated inside has left.
class TriggerArea : public Component {
public:
    /// Whether it entered, and the collider's node, which has the name and the tag.
    using Listener = Callback<bool, Node&>;

    TriggerArea() { SetUpdates(Updates::WhileActive); }

    void SetListener(Listener listener) { m_listener = std::move(listener); }

protected:
    void Update() override;
    void OnDisable() override { m_inside.clear(); }

private:
    Listener m_listener;
    std::vector<Weak<Collider>> m_inside;
};

}  // namespace solvarra
