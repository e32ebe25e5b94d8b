/*
 * Keeps the list of floor objects and refuses one that is already listed.
 */
#include "framework/PositionManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace solvarra {

void PositionManager::Add(Entry entry, std::string_view name) {
    // Purged first, since a new object may have a dead one's address and would then be refused.
    std::erase_if(m_positionableList, [](const Entry& listed) { return listed.lifetime.expired(); });
    if (std::ranges::count(m_positionableList, entry.object, &Entry::object) > 0) {
        Log::Warning("PositionManager:: AddPositionableObject - key is Already Contains. name: {0}", name);
        return;
    }
    m_positionableList.push_back(std::move(entry));
}

}  // namespace solvarra
