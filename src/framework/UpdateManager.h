#pragma once

#include <vector>

#include "engine/core/Singleton.h"

namespace solvarra {

/// Something that the tick list calls once a frame. It leaves the list by itself when it is destroyed.
class IUpdateable {
public:
    IUpdateable() = default;
    IUpdateable(const IUpdateable&) = delete;
    IUpdateable& operator=(const IUpdateable&) = delete;
    virtual ~IUpdateable();

    virtual void QN_OnUpdate() = 0;

protected:
    /// Joins the tick list, unless it is listed already.
    void JoinTickList();
    void LeaveTickList();
};

/// The tick list: whatever does timed work, in the order in which it joined, active or not.
///
/// The list may change during a pass. What joins is ticked in the same pass. When an entry at or before the current one
/// leaves, the entry after the current one misses that frame; the game's timings are tuned with that in them.
class UpdateManager : public Singleton<UpdateManager> {
public:
    UpdateManager();

    /// Refuses, with a warning, what is listed already.
    void AddUpdateableObject(IUpdateable& obj);
    void RemoveUpdateableObject(IUpdateable& obj);
    bool Contains(const IUpdateable& obj) const;
    int Count() const { return static_cast<int>(m_updateableList.size()); }

    /// One pass. The root of the running scene calls it first in every frame.
    void QN_OnUpdate();
    /// For a scene reload, together with `QNTimerController::Clear`.
    void Clear() { m_updateableList.clear(); }

private:
    std::vector<IUpdateable*> m_updateableList;
};

}  // namespace solvarra
