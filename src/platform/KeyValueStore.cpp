#include "platform/KeyValueStore.h"

namespace solvarra {

bool KeyValueStore::Flush() {
    if (m_watch) m_watch->Writing(*this);
    std::optional<WriteFailure> failure;
    if (!m_apart.empty()) failure = KeepApart(m_apart, m_keptApart);
    if (!failure) m_apart.clear();
    // A backup waits while the game's file is left as it is.
    if (!failure && m_watch) failure = m_watch->RefusalFor(m_kind);
    // Written without what is kept apart only once that is safe.
    if (!failure) failure = Write();
    if (m_watch && failure) m_watch->NotWritten(*this, *failure);
    if (m_watch && !failure) m_watch->Written(*this);
    return !failure;
}

std::optional<std::string> KeyValueStore::SetAside(const std::vector<std::string>& keys, bool unreadable) {
    // What waits already keeps the place chosen for it, so that however often it is tried, it is kept once.
    const bool waiting = !m_apart.empty();
    bool taken = false;
    for (const std::string& key : keys) {
        if (auto found = m_values.extract(key)) taken = m_apart.insert(std::move(found)).inserted || taken;
    }
    if (!taken) return std::nullopt;
    if (!waiting) m_keptApart = PlaceApart();
    if (unreadable) ReportDamaged(m_keptApart);
    Flush();
    if (!m_apart.empty()) return std::nullopt;
    return m_keptApart;
}

std::optional<WriteFailure> KeyValueStore::KeepApart(const Map&, std::string& where) {
    where.clear();
    return std::nullopt;
}

void KeyValueStore::ReportLeftAsItIs(std::optional<WriteFailure> refusal) {
    if (m_watch) m_watch->LeftAsItIs(*this, m_kind, std::move(refusal));
}

void KeyValueStore::ReportDamaged(std::string path, StoreNewsKind news, std::string error) {
    if (m_watch) m_watch->FoundDamaged({m_kind, std::move(path), news, std::move(error)});
}

}  // namespace solvarra
