/*
 * Opens a saved record into a tree that a test can change, and writes it back as text. Values that
 * are themselves records of strings are opened in turn, and Write nests them again. A node with
 * fields is written from them, and its `value` counts only when it has none.
 */
#include "support/SaveTree.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "state/save/RecordText.h"

namespace solvarra {

SaveTree SaveTree::Parse(std::string_view text) {
    SaveTree tree;
    // Malformed text gives a discarded value instead of an exception, and so stays plain text. So
    // does {"a":1}, whose value is no string.
    const auto record = text.starts_with('{') ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (record.is_object() && std::all_of(record.begin(), record.end(), std::mem_fn(&nlohmann::json::is_string))) {
        for (auto entry = record.begin(); entry != record.end(); ++entry) {
            tree.fields.emplace_back(Parse(entry->get_ref<const std::string&>())).key = entry.key();
        }
    }
    if (tree.fields.empty()) tree.value = text;
    return tree;
}

std::string SaveTree::Write() const {
    if (fields.empty()) return value;
    RecordWriter writer;
    for (const SaveTree& field : fields) writer.Text(field.key, field.Write());
    return writer.Finish();
}

SaveTree& SaveTree::operator[](std::string_view name) {
    const auto found = std::ranges::find(fields, name, &SaveTree::key);
    // A missing name is added, which may move the other fields and end references to them.
    return found != fields.end() ? *found : fields.emplace_back(SaveTree{std::string(name)});
}

int SaveTree::SetAll(std::string_view name, std::string_view text) {
    int count = 0;
    for (SaveTree& field : fields) {
        if (field.key == name) {
            // Replaces the whole field, along with anything nested in it.
            field = {field.key, std::string(text)};
            ++count;
        }
        count += field.SetAll(name, text);
    }
    return count;
}

void SaveTree::Resize(std::string_view list, int length) {
    const std::string name(list);
    SaveTree resized{name, "{}"};
    const std::vector<SaveTree>& entries = (*this)[name].fields;
    for (int position = 0; position < length && !entries.empty(); ++position) {
        // Entries repeat in turn: two stretched to five give 0, 1, 0, 1, 0 under the keys "0" to
        // "4".
        resized.fields.emplace_back(entries[position % entries.size()]).key = std::to_string(position);
    }
    (*this)[name] = std::move(resized);
    (*this)[name + "Count"].value = std::to_string(length);
}

}  // namespace solvarra
