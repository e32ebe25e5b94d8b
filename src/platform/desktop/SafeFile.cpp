#include "platform/desktop/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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

bool Fail(std::string_view step, const std::string& path) {
    Log::Error("SafeFile:: ReplaceFile - cannot {0} {1}: {2}", step, path, std::strerror(errno));
    return false;
}

bool WriteToDisk(const std::string& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return (file.IsOpen() && file.Write(content) && file.Sync()) || Fail("write", path);
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view content) {
    // If the folder cannot be made, the write says so.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".new";
    if (!WriteToDisk(temporary, content) ||
        (::rename(temporary.c_str(), path.c_str()) != 0 && !Fail("replace", path))) {
        ::unlink(temporary.c_str());
        return false;
    }
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    return (entries.IsOpen() && entries.Sync()) || Fail("sync", folder);
}

}  // namespace solvarra
