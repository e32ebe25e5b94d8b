#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace solvarra {

/// What reading a file came to.
enum class ReadOutcome {
    Read,
    /// Nothing is there.
    Absent,
    /// What is there is no plain file: a folder, a pipe, a device, or a link where none is followed.
    NotAFile,
    /// Larger than the limit.
    TooLarge,
    /// The user may not open it.
    NotPermitted,
    /// The system could not read it this time: a disk or a network that failed, or memory that ran short.
    Failed,
};

struct FileRead {
    ReadOutcome outcome = ReadOutcome::Absent;
    std::string content;
    /// The errno of a read that failed.
    int error = 0;
};

/// Reads a plain file whole, up to `limit` bytes, without ever waiting for a writer or a device: anything else at
/// that name is told as such, unopened or unread.
FileRead ReadPlainFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max(),
                       bool followLinks = true);

/// The same for the file of that name in an open folder, or relative to the working folder for AT_FDCWD.
FileRead ReadPlainFileAt(int folder, const std::string& name,
                         std::size_t limit = std::numeric_limits<std::size_t>::max(), bool followLinks = true);

/// The whole file, or nothing if it cannot be read, is no plain file or holds more than `limit` bytes.
std::optional<std::string> ReadFile(const std::string& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

/// The folder that the running program lies in.
std::string ProgramFolder();

}  // namespace solvarra
