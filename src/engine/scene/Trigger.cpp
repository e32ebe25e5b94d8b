/*
 * Enabled colliders stand in a list of the engine, and each update of an area compares their
 * screen rectangles with its own. It reports those that left first, then those that are new, and
 * `m_inside` carries the state between updates.
 */
#include "engine/scene/Trigger.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace solvarra {

void Collider::OnEnable() {
    Engine::Instance().m_colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Engine::Instance().m_colliders, this);
}

void TriggerArea::Update() {
    const Rect area = GetNode().ScreenRect();
    const auto touches = [&area](const Collider* collider) {
        return collider && collider->IsActiveInHierarchy() && collider->GetNode().ScreenRect().Overlaps(area);
    };

    // Both loops go by index, since the listener may change either list.
    for (std::size_t i = 0; i < m_inside.size();) {
        const Collider* collider = m_inside[i].Get();
        if (touches(collider)) {
            ++i;
            continue;
        }
        // The index stays, as the next entry moves into this place. A collider whose reference has
        // become null goes without a report.
        m_inside.erase(m_inside.begin() + static_cast<std::ptrdiff_t>(i));
        if (collider) m_listener(false, collider->GetNode());
    }

    const std::vector<Collider*>& colliders = Engine::Instance().m_colliders;
    // A listener may deactivate the area, and then nothing more is entered.
    for (std::size_t i = 0; i < colliders.size() && IsActiveInHierarchy(); ++i) {
        Collider* collider = colliders[i];
        if (!touches(collider) || std::ranges::count(m_inside, collider, &Weak<Collider>::Get) > 0) continue;
        m_inside.emplace_back(collider);
        m_listener(true, collider->GetNode());
    }
}

}  // namespace solvarra
