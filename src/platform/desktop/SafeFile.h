#pragma once

#include <string>
#include <string_view>

namespace solvarra {

/// How a write went: true if it worked, else the errno of the step that failed.
struct WriteResult {
    int error = 0;

    explicit operator bool() const { return error == 0; }
};

/// Replaces a file so that, whenever the power fails, it is either the old one or the new one. Makes its folder if
/// need be. The new content goes into a temporary file of its own, made anew beside the old one and readable by the
/// user alone; no link is followed. A failure is logged as an error and leaves the old file whole.
WriteResult ReplaceFile(const std::string& path, std::string_view content);

}  // namespace solvarra
