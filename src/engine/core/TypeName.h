#pragma once

#include <string_view>

namespace solvarra {

/// The name of a class, without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    // "... [with T = solvarra::Name; ...]" from g++, "... [T = solvarra::Name]" from clang.
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = "));
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.find_last_of(": ") + 1);
}

}  // namespace solvarra
