#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvarra {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The folder that the running program lies in.
std::string ProgramFolder();

}  // namespace solvarra
