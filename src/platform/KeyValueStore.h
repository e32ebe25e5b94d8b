#pragma once

#include <map>
#include <string>
#include <string_view>

namespace solvarra {

/// Texts by key. This base keeps them in memory; a store that lasts overrides `Flush`.
class KeyValueStore {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    virtual ~KeyValueStore() = default;

    const Map& Values() const { return m_values; }
    std::string Get(std::string_view key, std::string_view fallback = {}) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::string(fallback) : found->second;
    }
    void Set(std::string_view key, std::string value) { m_values[std::string(key)] = std::move(value); }
    void Delete(std::string_view key) { m_values.erase(std::string(key)); }
    void DeleteAll() { m_values.clear(); }

    /// Makes the changes last, all of them or none, and tells which. A failure has been logged.
    virtual bool Flush() { return true; }

protected:
    Map m_values;
};

}  // namespace solvarra
