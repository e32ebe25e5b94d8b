#pragma once

#include <string>
#include <string_view>

#include "platform/StoreWatch.h"
#include "platform/desktop/OpenFolder.h"

namespace solvarra {

/// How a write went: true if it worked, else the errno of the step that failed.
struct WriteResult {
    int error = 0;

    explicit operator bool() const { return error == 0; }
};

/// What follows a file's name in the names of its temporary files, before the part that makes each unique.
inline constexpr std::string_view kTemporaryMark = ".new-";

/// Writes all of the content where the file is at, however little each write takes; false with errno set where it
/// cannot.
bool WriteAll(int file, std::string_view content);

/// A new file beside the file of that name, of a name that no other writer shares, readable by the user alone and
/// opened for reading and writing; `temporary` is set to its name. Not open, with errno set, where none can be made.
Descriptor MakeTemporary(const OpenFolder& folder, const std::string& name, std::string& temporary);

/// Replaces the file of that name in the folder so that, whenever the power fails, it is either the old one or the new
/// one. The new content goes into a temporary file of its own, of a name that no other writer shares, made anew beside
/// the old one and readable by the user alone; no link is followed. A failure is logged as an error, naming the folder
/// where it is now, and leaves the old file whole.
WriteResult ReplaceFile(const OpenFolder& folder, const std::string& name, std::string_view content);

/// A write into the folder that failed with that errno, as the player is told it: a full disk, or a folder that
/// cannot be written, named in full.
WriteFailure FailureIn(int error, const std::string& folder);

/// Removes what writes of the folder's own files that were killed on their way left in it, and nothing else, however
/// like them its name. Only for the one process that holds the folder.
void RemoveTemporaries(const OpenFolder& folder, bool (*isOwnFile)(std::string_view name));

}  // namespace solvarra
