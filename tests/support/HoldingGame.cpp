#include "support/HoldingGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Files.h"
#include "platform/StoreWatch.h"
#include "platform/desktop/DataFolder.h"

namespace solvarra {

HoldingGame::HoldingGame(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    m_process = ::fork();
    if (m_process == 0) {
        ::close(ready[0]);
        StoreWatch watch;
        const DataFolder held(folder, watch);
        const char holds = watch.FolderInUse() ? 0 : 1;
        if (::write(ready[1], &holds, 1) != 1) ::_exit(EXIT_FAILURE);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char holds = 0;
    m_holds = m_process > 0 && ::read(ready[0], &holds, 1) == 1 && holds == 1;
    ::close(ready[0]);
}

HoldingGame::~HoldingGame() {
    if (m_process <= 0) return;
    ::kill(m_process, SIGKILL);
    ::waitpid(m_process, nullptr, 0);
}

std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().string()] = ReadFile(entry.path()).value_or("unreadable");
    }
    return files;
}

}  // namespace solvarra
