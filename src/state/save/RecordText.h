#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "platform/DateTime.h"

namespace solvarra {

// The save and every record in it is a JSON object whose values are all strings. A nested record is its own text in a
// string; a list is such a text keyed "0", "1"... beside a count; a time is six numbers.

/// Writes one record. Its output is a file format, down to the blanks.
class RecordWriter {
public:
    RecordWriter& Text(std::string_view key, std::string_view value);
    RecordWriter& Int(std::string_view key, int value);
    RecordWriter& Flag(std::string_view key, bool value) { return Text(key, value ? "true" : "false"); }
    template <NamedEnum E>
    RecordWriter& Enum(std::string_view key, E value) {
        return Int(key, ToInt(value));
    }
    RecordWriter& Time(std::string_view prefix, DateTime value);
    RecordWriter& List(std::string_view key, const std::vector<std::string>& entries);
    /// A list of whatever `write` makes of each of the `items`.
    template <class Items, class Write>
    RecordWriter& List(std::string_view key, const Items& items, Write write) {
        std::vector<std::string> entries;
        for (const auto& item : items) entries.push_back(write(item));
        return List(key, entries);
    }

    std::string Finish() const { return '{' + m_entries + '}'; }

private:
    std::string m_entries;
};

/// A text that is no record. Whatever was reading it may have been left half done, so read into a copy.
class MalformedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one record. What is missing reads as empty, 0 or false.
class RecordReader {
public:
    /// Throws `MalformedRecord`.
    explicit RecordReader(std::string_view text);

    std::string_view Text(std::string_view key) const;
    int Int(std::string_view key) const;
    /// The nearest number within the bounds.
    int Int(std::string_view key, int least, int most) const;
    /// An amount of gold for one item, small enough for any bill to be added up.
    int Price(std::string_view key) const;
    bool Flag(std::string_view key) const;
    /// Whatever number is there, whether the enumeration has it or not.
    template <NamedEnum E>
    E AnyEnum(std::string_view key) const {
        return static_cast<E>(Int(key));
    }
    /// `fallback` for `None`, `Count` and any number that the enumeration does not have.
    template <NamedEnum E>
    E Enum(std::string_view key, E fallback = E::None) const {
        const E value = AnyEnum<E>(key);
        return value == E::None || value == E::Count || EnumName(value).empty() ? fallback : value;
    }
    /// Now, if the six numbers make no date.
    DateTime Time(std::string_view prefix) const;
    /// The entries that are present, below the count and not empty, in order. Throws `MalformedRecord`.
    std::vector<std::string> List(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

/// `record` with the entries of `changes` in place of its own of the same keys, and those that it lacks added at its
/// end. Every other entry stays as it was, where it was. Throws `MalformedRecord`.
std::string ReplaceEntries(std::string_view record, std::string_view changes);

}  // namespace solvarra
