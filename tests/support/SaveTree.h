#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvarra {

/// A plain save text with its nested records unpacked, so that any value can be changed past the game's rules.
struct SaveTree {
    /// A text that is no record becomes a single value.
    static SaveTree Parse(std::string_view text);
    std::string Write() const;

    /// The field of that key, which is added if it is missing.
    SaveTree& operator[](std::string_view name);
    /// Sets every field of that key, at any depth, and tells how many there were.
    int SetAll(std::string_view name, std::string_view text);
    /// Makes the list of that key this long, by cutting it or by repeating its entries.
    void Resize(std::string_view list, int length);

    std::string key;
    /// A record has fields, and anything else a value.
    std::string value;
    std::vector<SaveTree> fields;
};

}  // namespace solvarra
