#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/Child.h"

namespace solvarra {

/// Another game, in a process of its own, that holds a data folder until it ends: killed, as the last thing it knows.
/// The process that makes it must not hold that folder itself.
class HoldingGame {
public:
    explicit HoldingGame(const std::string& folder);
    /// One that holds in its own way, as an older version of the game did: `hold` answers whether it got what it
    /// holds, which must then outlive it.
    explicit HoldingGame(const std::function<bool()>& hold);

    /// It got the folder.
    bool Holds() const { return m_holds; }

private:
    std::optional<Child> m_process;
    bool m_holds = false;
};

/// What may be found at the name of a data folder's lock file, left by earlier starts, other programs or other
/// accounts: put there before a game holds the folder, or while it does.
struct LockFileWay {
    const char* name;
    /// With the account that the game runs as.
    std::function<void(const std::string& lockFile, uid_t player)> before;
    std::function<void(const std::string& lockFile)> whileHeld;
    /// What is there when the game starts is a file that it may lock.
    bool lockable = false;
};
std::vector<LockFileWay> LockFileWays();

/// Writes over the folder's lock file where it is, as a game writes its record.
void RecordInLockFile(const std::string& folder, const std::string& text);
/// Dates the lock file's last write that long before now, as its disk would have stamped it.
void StampLockFile(const std::string& folder, std::chrono::seconds age);
/// How long this computer has been up.
std::chrono::nanoseconds Uptime();

/// The name and content of every file in the folder, and in the folders in it.
std::map<std::string, std::string> FilesIn(const std::string& folder);

}  // namespace solvarra
