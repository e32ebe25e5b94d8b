#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace solvarra {

/// Another game, in a process of its own, that holds a data folder until it ends: killed, as the last thing it knows.
/// The process that makes it must not hold that folder itself.
class HoldingGame {
public:
    explicit HoldingGame(const std::string& folder);
    ~HoldingGame();
    HoldingGame(const HoldingGame&) = delete;
    HoldingGame& operator=(const HoldingGame&) = delete;

    /// It got the folder.
    bool Holds() const { return m_holds; }

private:
    pid_t m_process = -1;
    bool m_holds = false;
};

/// The name and content of every file in the folder, and in the folders in it.
std::map<std::string, std::string> FilesIn(const std::string& folder);

}  // namespace solvarra
