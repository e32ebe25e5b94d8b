/*
 * Turns the text of an enumeration's declaration into a list of names and numbers, which both
 * lookups scan from the front, so the first match wins.
 */
#include "engine/core/NamedEnum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace solvarra {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view item : Split(declaration, ',')) {
        const std::size_t equals = item.find('=');
        const std::string_view name = Trim(item.substr(0, equals));
        if (name.empty()) continue;
        // An explicit value restarts the count: "None = -1, Spring, Summer" gives -1, 0 and 1.
        // `value()` throws on anything but a plain number.
        if (equals != std::string_view::npos) next = ParseInt(item.substr(equals + 1)).value();
        m_entries.push_back({name, next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(m_entries, value, &Entry::value);
    return found == m_entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found == m_entries.end() ? nullptr : &*found;
}

}  // namespace solvarra
