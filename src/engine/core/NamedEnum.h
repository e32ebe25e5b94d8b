#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose values know their names, for resource names, text keys, tables and the log.
/// Use it at namespace scope; explicit values must be plain numbers.
///
///     NAMED_ENUM(eSeason, None = -1, Spring, Summer, Count);
#define NAMED_ENUM(Name, ...)                                                \
    enum class Name { __VA_ARGS__ };                                         \
    [[maybe_unused]] inline const ::solvarra::EnumTable& EnumTableOf(Name) { \
        static const ::solvarra::EnumTable table(#__VA_ARGS__);              \
        return table;                                                        \
    }                                                                        \
    static_assert(true)

namespace solvarra {

/// The names and numbers of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Entry> Entries() const { return m_entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// Empty for a number that the enumeration does not have.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const EnumTable::Entry* entry = EnumTableOf(value).Find(ToInt(value));
    return entry ? entry->name : std::string_view();
}

/// The value with this name or number, if there is one.
template <NamedEnum E, class NameOrNumber>
std::optional<E> FindEnum(const NameOrNumber& key) {
    const EnumTable::Entry* entry = EnumTableOf(E{}).Find(key);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

/// Every value in order, without `None` and `Count`.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) {
        if (entry.name != "None" && entry.name != "Count") values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

}  // namespace solvarra
