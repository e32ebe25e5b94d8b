#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace solvarra {

/// Marks something as standing on the restaurant floor.
class IPositionable {
protected:
    virtual ~IPositionable() = default;
};

/// The roll of what stands on the floor.
class PositionManager : public Singleton<PositionManager> {
public:
    template <class Positionable>
    void AddPositionableObject(Positionable* object) {
        Add({object, object->Lifetime()}, object->GetNode().Name());
    }

private:
    struct Entry {
        const IPositionable* object;
        std::weak_ptr<const void> lifetime;
    };

    void Add(Entry entry, std::string_view name);

    std::vector<Entry> m_positionableList;
};

}  // namespace solvarra
