#include "support/FolderView.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include "platform/desktop/OpenFolder.h"

namespace solvarra {
namespace {

std::optional<FileIdentity> IdentityAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace

View::View(const std::string& real, std::string at) : m_at(std::move(at)) {
    std::filesystem::create_directories(real);
    std::filesystem::create_directories(m_at);
    m_process.emplace(
        [&] {
            // Where the tests end without this, as at their time limit, the view goes too: bindfs unmounts it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::execlp("bindfs", "bindfs", "-f", real.c_str(), m_at.c_str(), nullptr);
            return 127;
        },
        ChildOptions{.limit = std::chrono::seconds(0)});
    for (int wait = 0; wait < 200 && !m_mounted; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::optional<FileIdentity> seen = IdentityAt(m_at);
        const std::optional<FileIdentity> under = IdentityAt(real);
        m_mounted = seen && under && seen->device != under->device;
    }
}

View::~View() {
    // Also with the games' files in it still open.
    RunChild(
        [&] {
            ::execlp("fusermount", "fusermount", "-u", "-z", m_at.c_str(), nullptr);
            return 127;
        },
        {.limit = std::chrono::seconds(10)});
    m_process.reset();
}

bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        if (::access((std::string(folders.substr(0, end)) + "/" + program).c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

}  // namespace solvarra
