#include "platform/desktop/SafeFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "platform/desktop/OpenFolder.h"

namespace solvarra {
namespace {

constexpr std::size_t kUniquePart = 6;
constexpr std::string_view kUniqueLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Logs the failed step and answers its errno.
int Fail(std::string_view step, const OpenFolder& folder, std::string_view name) {
    const int error = errno;
    Log::Error("SafeFile:: ReplaceFile - cannot {0} {1}/{2}: {3}", step, folder.Where(), name, std::strerror(error));
    errno = error;
    return error;
}

/// Some network and user-space file systems cannot sync a folder at all, and a folder that may be written but not read
/// cannot be opened to sync it. The new file is in place all the same; only a power cut could still undo the rename.
/// Said once for each folder.
void AcceptUnsyncedFolder(const OpenFolder& folder) {
    const int error = errno;
    static std::set<std::string> told;
    const std::string where = folder.Where();
    if (!told.insert(where).second) return;
    Log::Warning("SafeFile:: ReplaceFile - {0} cannot be synced ({1}); the saves are written all the same", where,
                 std::strerror(error));
}

/// A part of a name that no other writer chooses but by chance.
std::string UniquePart() {
    std::array<unsigned char, kUniquePart> random{};
    std::size_t got = 0;
    while (got < random.size()) {
        const ssize_t taken = ::getrandom(random.data() + got, random.size() - got, 0);
        if (taken > 0) got += static_cast<std::size_t>(taken);
        if (taken < 0 && errno != EINTR) break;
    }
    std::string part;
    for (const unsigned char byte : random) part += kUniqueLetters[byte % kUniqueLetters.size()];
    return part;
}

/// Writes the content into a new file of a name that no other writer has, and sets `temporary` to it. Answers the
/// errno of the step that failed, which the clearing up after it cannot change, or 0.
int WriteTemporary(const OpenFolder& folder, const std::string& name, std::string_view content,
                   std::string& temporary) {
    const Descriptor file = MakeTemporary(folder, name, temporary);
    if (file.IsOpen() && WriteAll(file.Number(), content) && ::fsync(file.Number()) == 0) return 0;
    const int error = Fail("write", folder, temporary);
    if (file.IsOpen()) folder.Remove(temporary);
    return error;
}

}  // namespace

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        // A file that takes nothing more would take nothing however often it is asked: it has no room.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

Descriptor MakeTemporary(const OpenFolder& folder, const std::string& name, std::string& temporary) {
    Descriptor file;
    // A name that is taken already is never opened: another one is tried.
    for (int attempt = 0; attempt < 100 && !file.IsOpen(); ++attempt) {
        temporary = name + std::string(kTemporaryMark) + UniquePart();
        file = Descriptor(
            ::openat(folder.Number(), temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.IsOpen() && errno != EEXIST) break;
    }
    return file;
}

WriteResult ReplaceFile(const OpenFolder& folder, const std::string& name, std::string_view content) {
    std::string temporary;
    if (const int error = WriteTemporary(folder, name, content, temporary); error != 0) return {error};
    if (folder.Rename(temporary, name) != 0) {
        const int error = Fail("replace", folder, name);
        folder.Remove(temporary);
        return {error};
    }
    if (folder.Sync()) return {0};
    // EBADF: a folder that could be opened only to reach the files in it.
    if (errno == EINVAL || errno == ENOTSUP || errno == EBADF) {
        AcceptUnsyncedFolder(folder);
        return {0};
    }
    return {Fail("sync", folder, "")};
}

WriteFailure FailureIn(int error, const std::string& folder) {
    const bool full = error == ENOSPC || error == EDQUOT;
    std::error_code ignored;
    return {full ? WriteProblem::DiskFull : WriteProblem::FolderNotWritable,
            std::filesystem::absolute(folder, ignored).string()};
}

void RemoveTemporaries(const OpenFolder& folder, bool (*isOwnFile)(std::string_view name)) {
    const auto isUnique = [](std::string_view part) {
        return part.size() == kUniquePart &&
               std::ranges::all_of(part, [](char letter) { return kUniqueLetters.find(letter) != std::string::npos; });
    };
    // A folder that cannot be read through is cleared as far as it can be.
    int ignored = 0;
    for (const std::string& name : folder.List(ignored)) {
        const std::size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || !isOwnFile(std::string_view(name).substr(0, mark)) ||
            !isUnique(std::string_view(name).substr(mark + kTemporaryMark.size()))) {
            continue;
        }
        if (const std::optional<FoundFile> found = folder.Look(name); found && found->plain) folder.Remove(name);
    }
}

}  // namespace solvarra
