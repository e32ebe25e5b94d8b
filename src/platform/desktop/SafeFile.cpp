#include "platform/desktop/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace solvarra {
namespace {

/// An open file or folder. Each operation tells whether it worked and leaves the reason in errno.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const std::string& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(m_number);
    }
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_number >= 0; }
    bool Sync() const { return ::fsync(m_number) == 0; }

    bool Write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = ::write(m_number, content.data(), content.size());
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

private:
    int m_number;
};

/// Logs the failed step and answers its errno.
int Fail(std::string_view step, const std::string& path) {
    const int error = errno;
    Log::Error("SafeFile:: ReplaceFile - cannot {0} {1}: {2}", step, path, std::strerror(error));
    return error;
}

/// Some network and user-space file systems cannot sync a folder at all, and a folder that may be written but not read
/// cannot be opened to sync it. The new file is in place all the same; only a power cut could still undo the rename.
/// Said once for each folder.
void AcceptUnsyncedFolder(const std::string& folder) {
    static std::set<std::string> told;
    if (!told.insert(folder).second) return;
    Log::Warning("SafeFile:: ReplaceFile - {0} cannot be synced ({1}); the saves are written all the same", folder,
                 std::strerror(errno));
}

/// Writes the content into a new file of a name that no other writer has, and sets `temporary` to it. Answers the
/// errno of the step that failed, which the clearing up after it cannot change, or 0.
int WriteTemporary(const std::string& path, std::string_view content, std::string& temporary) {
    temporary = path + std::string(kTemporaryMark) + "XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.IsOpen() && file.Write(content) && file.Sync()) return 0;
    const int error = Fail("write", temporary);
    if (file.IsOpen()) ::unlink(temporary.c_str());
    return error;
}

}  // namespace

WriteResult ReplaceFile(const std::string& path, std::string_view content) {
    // If the folder cannot be made, the write says so.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folder, ignored);

    std::string temporary;
    if (const int error = WriteTemporary(path, content, temporary); error != 0) return {error};
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = Fail("replace", path);
        ::unlink(temporary.c_str());
        return {error};
    }
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    if (entries.IsOpen() && entries.Sync()) return {0};
    if (!entries.IsOpen() || errno == EINVAL || errno == ENOTSUP) {
        AcceptUnsyncedFolder(folder);
        return {0};
    }
    return {Fail("sync", folder)};
}

WriteFailure FailureIn(int error, const std::string& folder) {
    const bool full = error == ENOSPC || error == EDQUOT;
    std::error_code ignored;
    return {full ? WriteProblem::DiskFull : WriteProblem::FolderNotWritable,
            std::filesystem::absolute(folder, ignored).string()};
}

void RemoveTemporaries(const std::string& folder, bool (*isOwnFile)(std::string_view name)) {
    // As mkostemp makes them.
    constexpr std::size_t kUniquePart = 6;
    const auto isUnique = [](std::string_view part) {
        return part.size() == kUniquePart && std::ranges::all_of(part, [](char letter) {
                   return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') ||
                          (letter >= 'a' && letter <= 'z');
               });
    };
    std::error_code error;
    // A folder that cannot be read through is cleared as far as it can be.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || !isOwnFile(std::string_view(name).substr(0, mark)) ||
            !isUnique(std::string_view(name).substr(mark + kTemporaryMark.size()))) {
            continue;
        }
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace solvarra
