#include "platform/desktop/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace solvarra {
namespace {

/// An open file or folder. Each operation tells whether it worked and leaves the reason in errno.
class Descriptor {
public:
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

/// A file that is not there yet. Whatever is in its place, a link or what a killed save left, is removed first, for
/// it is the game's own name in the game's own folder; a link is never written through.
Descriptor MakeNew(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    if (Descriptor fresh(path, kFlags); fresh.IsOpen() || errno != EEXIST) return fresh;
    ::unlink(path.c_str());
    return Descriptor(path, kFlags);
}

int WriteToDisk(const std::string& path, std::string_view content) {
    const Descriptor file = MakeNew(path);
    return file.IsOpen() && file.Write(content) && file.Sync() ? 0 : Fail("write", path);
}

}  // namespace

WriteResult ReplaceFile(const std::string& path, std::string_view content) {
    // If the folder cannot be made, the write says so.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".new";
    int error = WriteToDisk(temporary, content);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = Fail("replace", path);
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {error};
    }
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    return {entries.IsOpen() && entries.Sync() ? 0 : Fail("sync", folder)};
}

}  // namespace solvarra
