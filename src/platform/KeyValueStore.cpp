#include "platform/KeyValueStore.h"

namespace solvarra {

bool KeyValueStore::Flush() {
    const std::optional<WriteFailure> failure = Write();
    if (m_watch && failure) m_watch->NotWritten(*this, *failure);
    if (m_watch && !failure) m_watch->Written(*this);
    return !failure;
}

std::optional<std::string> KeyValueStore::SetAside(const std::vector<std::string>& keys) {
    Map apart;
    for (const std::string& key : keys) {
        if (auto found = m_values.extract(key)) apart.insert(std::move(found));
    }
    if (apart.empty()) return std::nullopt;
    std::optional<std::string> kept = KeepApart(apart);
    if (!kept) {
        // Better in the way than lost.
        m_values.merge(apart);
        return std::nullopt;
    }
    Flush();
    return kept;
}

std::optional<std::string> KeyValueStore::KeepApart(const Map&) {
    return std::string();
}

void KeyValueStore::ReportDamaged(std::string path) {
    if (m_watch) m_watch->FoundDamaged({m_kind, std::move(path)});
}

}  // namespace solvarra
