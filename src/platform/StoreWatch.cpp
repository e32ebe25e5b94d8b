#include "platform/StoreWatch.h"

#include <algorithm>

#include "platform/KeyValueStore.h"

namespace solvarra {

void StoreWatch::SetListener(Listener listener) {
    m_listener = std::move(listener);
    if (m_untold && m_listener.onFailing) m_listener.onFailing(*std::exchange(m_untold, std::nullopt));
    if (m_untoldMove && m_listener.onMoved) {
        const auto [path, where] = *std::exchange(m_untoldMove, std::nullopt);
        m_listener.onMoved(path, where);
    }
}

void StoreWatch::FolderMoved(std::string path, std::string where) {
    if (m_listener.onMoved) {
        m_listener.onMoved(path, where);
    } else {
        m_untoldMove.emplace(std::move(path), std::move(where));
    }
}

void StoreWatch::FoundDamaged(DamagedCopy copy) {
    if (std::ranges::find(m_damaged, copy) != m_damaged.end()) return;
    m_damaged.push_back(std::move(copy));
    if (m_keeper) m_keeper->Keep(m_damaged);
}

std::vector<DamagedCopy> StoreWatch::TakeDamaged() {
    std::vector<DamagedCopy> taken = std::exchange(m_damaged, {});
    if (m_keeper && !taken.empty()) m_keeper->Keep(m_damaged);
    return taken;
}

void StoreWatch::Written(KeyValueStore& store) {
    if (m_failing.erase(&store) == 0 || m_retrying) return;
    // There is room again, or the folder can be written: what waits in memory can go too.
    m_retrying = true;
    for (KeyValueStore* other : std::vector(m_failing.begin(), m_failing.end())) other->Flush();
    m_retrying = false;
    if (IsFailing() || std::exchange(m_untold, std::nullopt)) return;
    m_listener.onWrittenAgain();
}

void StoreWatch::NotWritten(KeyValueStore& store, WriteFailure failure) {
    if (!m_failing.insert(&store).second || m_failing.size() > 1) return;
    if (m_listener.onFailing) {
        m_listener.onFailing(failure);
    } else {
        m_untold = std::move(failure);
    }
}

}  // namespace solvarra
