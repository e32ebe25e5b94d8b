/*
 * Writes and reads flat JSON records in which numbers, times and lists are all spelled as texts.
 * RecordWriter appends one quoted entry after another, while RecordReader parses the whole record
 * into a map at once and its typed getters look values up through Text. A missing key or a bad
 * number therefore becomes a default, and only malformed JSON or a nested value throws. A list is
 * a record within a text, parsed when it is asked for. ReplaceEntries uses both directions to
 * change some entries of a record.
 */
#include "state/save/RecordText.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "platform/Platform.h"

namespace solvarra {
namespace {

constexpr int kMaxPrice = 100'000;

// Writer and reader both walk this table, so "lastConnectTime" becomes six entries, from
// "lastConnectTimeYear" to "lastConnectTimeSecond". A suffix changed here no longer finds the
// times already stored.
constexpr std::pair<std::string_view, int DateTime::Parts::*> kTimeParts[] = {
    {"Year", &DateTime::Parts::year}, {"Month", &DateTime::Parts::month},   {"Day", &DateTime::Parts::day},
    {"Hour", &DateTime::Parts::hour}, {"Minute", &DateTime::Parts::minute}, {"Second", &DateTime::Parts::second}};

std::string Joined(std::string_view prefix, std::string_view suffix) {
    return std::string(prefix).append(suffix);
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char character : text) {
        switch (character) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default: out += character;
        }
    }
    out += '"';
}

/// The writer leaves the rarer control characters as they are, which strict JSON does not allow.
std::string EscapeControlCharacters(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        // Tab, newline and return may also stand between JSON tokens, where an escape would break
        // the parse.
        if (code >= ' ' || character == '\t' || character == '\n' || character == '\r') {
            escaped += character;
        } else {
            // Codes here are below 32, so two digits do: 31 gives 1 and 15, written as "1f".
            escaped.append("\\u00").append({kHexDigits[code / 16], kHexDigits[code % 16]});
        }
    }
    return escaped;
}

/// Throws `MalformedRecord`. Only a few records need their order kept, which is slower to read.
template <class Json = nlohmann::json>
Json ParseRecord(std::string_view text) {
    // With exceptions off, broken text yields a discarded value. That is no object, so the check
    // below refuses it just as it does a bare array.
    auto record = Json::parse(EscapeControlCharacters(text), nullptr, false);
    if (!record.is_object()) throw MalformedRecord("not a JSON object");
    for (auto entry = record.begin(); entry != record.end(); ++entry) {
        if (entry->is_structured()) throw MalformedRecord(Format("the value of \"{0}\" is not a text", entry.key()));
    }
    return record;
}

/// As the writer writes it.
template <class Json>
std::string TextOf(const Json& value) {
    return value.is_string() ? value.template get<std::string>() : value.dump();
}

}  // namespace

// A known key keeps its place and takes the new value, a new key goes to the end, and null removes
// an entry. Changing a=1, b=2 by b=null, c=3 leaves a=1, c=3.
std::string ReplaceEntries(std::string_view record, std::string_view changes) {
    using Ordered = nlohmann::ordered_json;
    Ordered entries = ParseRecord<Ordered>(record);
    const Ordered changed = ParseRecord<Ordered>(changes);
    for (auto entry = changed.begin(); entry != changed.end(); ++entry) entries[entry.key()] = *entry;
    RecordWriter writer;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (!entry->is_null()) writer.Text(entry.key(), TextOf(*entry));
    }
    return writer.Finish();
}

RecordWriter& RecordWriter::Text(std::string_view key, std::string_view value) {
    if (!m_entries.empty()) m_entries += ", ";
    AppendQuoted(m_entries, key);
    m_entries += ':';
    AppendQuoted(m_entries, value);
    return *this;
}

RecordWriter& RecordWriter::Int(std::string_view key, int value) {
    return Text(key, std::to_string(value));
}

RecordWriter& RecordWriter::Time(std::string_view prefix, DateTime value) {
    const DateTime::Parts parts = value.ToParts();
    for (const auto& [name, part] : kTimeParts) Int(Joined(prefix, name), parts.*part);
    return *this;
}

// The entries form a record of their own under "0", "1" and so on, which Text then quotes as a
// single value. The count goes beside it, under the key with "Count" added, and List in the reader
// needs both.
RecordWriter& RecordWriter::List(std::string_view key, const std::vector<std::string>& entries) {
    RecordWriter list;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        list.Text(std::to_string(position), entries[position]);
    }
    return Text(key, list.Finish()).Int(Joined(key, "Count"), static_cast<int>(entries.size()));
}

RecordReader::RecordReader(std::string_view text) {
    auto record = ParseRecord(text);
    for (auto entry = record.begin(); entry != record.end(); ++entry) {
        // A null reads like a missing key.
        if (entry->is_null()) continue;
        m_values[entry.key()] = entry->is_string() ? std::move(entry->get_ref<std::string&>()) : entry->dump();
    }
}

// The view points into the reader's own map and must not outlive it. A missing key and an empty
// text look the same.
std::string_view RecordReader::Text(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string_view() : found->second;
}

int RecordReader::Int(std::string_view key) const {
    return ParseInt(Text(key)).value_or(0);
}

// A missing key counts as 0 before the clamp, so with a range of 1 to 9 it gives 1. `least` must
// not exceed `most`.
int RecordReader::Int(std::string_view key, int least, int most) const {
    return std::clamp(Int(key), least, most);
}

int RecordReader::Price(std::string_view key) const {
    return Int(key, 0, kMaxPrice);
}

// Only a missing or empty text and "false" in any letter case are false; "0" is true. The letters
// are taken as unsigned because std::tolower is undefined for negative values other than EOF.
bool RecordReader::Flag(std::string_view key) const {
    const std::string_view text = Text(key);
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    return !text.empty() && !std::ranges::equal(text, std::string_view("false"), sameLetter);
}

DateTime RecordReader::Time(std::string_view prefix) const {
    DateTime::Parts parts;
    for (const auto& [name, part] : kTimeParts) parts.*part = Int(Joined(prefix, name));
    // Parts that make no date give the present moment instead of an error.
    return DateTime::From(parts).value_or(Platform::Instance().Now());
}

std::vector<std::string> RecordReader::List(std::string_view key) const {
    // The parser refuses an empty text, so a missing list has to return before it.
    if (Text(key).empty()) return {};
    RecordReader list(Text(key));
    const int count = Int(Joined(key, "Count"));

    // The count may be anything, so it is the entries that are walked.
    std::map<int, std::string> byPosition;
    for (auto& [name, entry] : list.m_values) {
        const int position = ParseInt(name).value_or(-1);
        // A name must be the plain spelling of a position below the count. With a count of 3, "0"
        // and "2" stay, while "02" and "7" are dropped.
        if (position >= 0 && position < count && name == std::to_string(position) && !entry.empty()) {
            byPosition[position] = std::move(entry);
        }
    }
    std::vector<std::string> entries;
    entries.reserve(byPosition.size());
    // The map is sorted by number, so 10 follows 9, and gaps close: entries at 0 and 2 come out as
    // the first and second.
    for (auto& [position, entry] : byPosition) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace solvarra
