#pragma once

#include <string>
#include <string_view>

namespace solvarra {

/// Replaces a file so that, whenever the power fails, it is either the old one or the new one. Makes its folder if
/// need be. A failure is logged as an error and leaves the old file whole.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace solvarra
