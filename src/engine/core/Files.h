#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace solvarra {

/// The whole file, or nothing if it cannot be read, is no plain file or holds more than `limit` bytes.
std::optional<std::string> ReadFile(const std::string& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

/// The folder that the running program lies in.
std::string ProgramFolder();

}  // namespace solvarra
