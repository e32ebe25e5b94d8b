#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StoreWatch.h"

namespace solvarra {

/// Texts by key. This base keeps them in memory; a store that lasts overrides `Write`. Each flush is reported to the
/// watch, if it has one.
class KeyValueStore {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    explicit KeyValueStore(StoreWatch* watch = nullptr, StoreKind kind = StoreKind::Game)
        : m_watch(watch), m_kind(kind) {
        if (m_watch) m_watch->Join(*this);
    }
    virtual ~KeyValueStore() {
        if (m_watch) m_watch->Forget(*this);
    }
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const Map& Values() const { return m_values; }
    std::string Get(std::string_view key, std::string_view fallback = {}) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::string(fallback) : found->second;
    }
    void Set(std::string_view key, std::string value) { m_values[std::string(key)] = std::move(value); }
    void Delete(std::string_view key) { m_values.erase(std::string(key)); }
    void DeleteAll() { m_values.clear(); }

    /// Makes the changes last, all of them or none, and tells which. The values stay as they are either way, so a
    /// later flush tries again.
    bool Flush();

    /// Takes the values of these keys out, keeps them apart where nothing overwrites them, then flushes. Answers where
    /// they are kept, or nothing if none was there or they could not be kept yet: then the store is not written
    /// without them, and each flush tries again. Values that could not be read are reported to the watch as damaged,
    /// before anything is moved, and also when they cannot be kept yet.
    std::optional<std::string> SetAside(const std::vector<std::string>& keys, bool unreadable = false);

protected:
    /// Makes the values last. A failure has been logged.
    virtual std::optional<WriteFailure> Write() { return std::nullopt; }
    /// Where values that are set aside would be kept: a place of their own, which the store's values never take.
    /// Empty where nothing lasts, or where none can be found now.
    virtual std::string PlaceApart() const { return {}; }
    /// Keeps these values where the store's own do not go, and sets `where` to the place. `where` holds the place
    /// chosen when they were set aside, which is empty if there was none. This base forgets them.
    virtual std::optional<WriteFailure> KeepApart(const Map& values, std::string& where);

    /// Tells the watch that the store was found damaged and where what it held is kept, or what else it must hear.
    void ReportDamaged(std::string path, StoreNewsKind news = StoreNewsKind::Damaged, std::string error = {});
    /// Tells the watch that the store leaves the file it found as it is, and refuses its writes so; or, with none,
    /// that it no longer does.
    void ReportLeftAsItIs(std::optional<WriteFailure> refusal);

    Map m_values;

private:
    /// Waits to be kept apart.
    Map m_apart;
    std::string m_keptApart;
    StoreWatch* m_watch;
    StoreKind m_kind;
};

}  // namespace solvarra
