/*
 * Keeps the list of objects that want a call in every frame and walks it once per pass. Objects
 * put themselves on it and take themselves off, at the latest in their destructor; the list holds
 * plain pointers and owns nothing.
 */
#include "framework/UpdateManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"

namespace solvarra {
namespace {

constexpr std::size_t kUsualMostEntries = 256;

}  // namespace

IUpdateable::~IUpdateable() {
    LeaveTickList();
}

void IUpdateable::JoinTickList() {
    UpdateManager& list = UpdateManager::Instance();
    // Asking first lets an animation be played again while it is listed without setting off the
    // warning.
    if (!list.Contains(*this)) list.AddUpdateableObject(*this);
}

void IUpdateable::LeaveTickList() {
    // At shutdown the scene may outlive the list.
    if (UpdateManager::Exists()) UpdateManager::Instance().RemoveUpdateableObject(*this);
}

UpdateManager::UpdateManager() {
    m_updateableList.reserve(kUsualMostEntries);
}

void UpdateManager::AddUpdateableObject(IUpdateable& obj) {
    if (Contains(obj)) {
        Log::Warning("UpdateManager:: AddUpdateableObject - key is Already Contains. name: {0}", typeid(obj).name());
        return;
    }
    m_updateableList.push_back(&obj);
}

void UpdateManager::RemoveUpdateableObject(IUpdateable& obj) {
    // The later entries move up and keep their order; an object that is not listed changes
    // nothing.
    std::erase(m_updateableList, &obj);
}

bool UpdateManager::Contains(const IUpdateable& obj) const {
    return std::ranges::find(m_updateableList, &obj) != m_updateableList.end();
}

// With A, B and C listed, if B leaves during its own tick at index 1, C moves to index 1 while the
// loop goes on to 2, so C waits for the next pass.
void UpdateManager::QN_OnUpdate() {
    // By index, since a tick may add and remove entries.
    for (std::size_t i = 0; i < m_updateableList.size(); ++i) m_updateableList[i]->QN_OnUpdate();
}

}  // namespace solvarra
