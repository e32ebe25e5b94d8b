#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/StoreWatch.h"

namespace solvarra {

class KeyValueStore;

/// The folder that a game's stores live in, held by one game at a time: a second game on it leaves it as it is. The
/// hold lasts as long as this object, and the system ends it when the process ends however that comes. It is a lock on
/// the folder itself, or where the folder cannot be locked, as on some network homes, on a lock file in it. A folder
/// that cannot be held is not written to. What the player has not yet been told of the stores waits in it too.
class DataFolder final : public StoreWatch::Keeper {
public:
    /// Makes the folder if need be and holds it, or tells the watch why it cannot: another game holds it, there is no
    /// folder (an empty path, or one that cannot be made), or it cannot be held, so that nothing can be saved. Where
    /// the file system has no locks at all, the folder is used unheld.
    DataFolder(std::string path, StoreWatch& watch);
    ~DataFolder() override;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The store of that kind, kept in its file, or, in a folder that this game may not use, in memory only.
    std::unique_ptr<KeyValueStore> OpenStore(StoreKind kind);

    void Keep(const std::vector<DamagedCopy>& untold) override;

private:
    enum class Holding { Held, InUse, NoLocks, NoFolder, Refused };

    /// Tries the folder, then the lock file, and says why where it is not held.
    Holding Hold(std::string& why);
    static Holding LockNow(int file, std::string& why);
    /// Only a file, the one at its name once locked.
    Holding HoldLockFile(std::string& why);
    void Close();

    std::string NewsPath() const;
    /// The news that an earlier start left untold.
    void ReadNews();

    std::string m_path;
    StoreWatch& m_watch;
    /// Of the folder or the lock file that is held, or -1.
    int m_lock = -1;
    bool m_usable = false;
    /// Stands for the stores while the folder cannot be held: it is never written, so the failure lasts.
    std::unique_ptr<KeyValueStore> m_unsaved;
};

}  // namespace solvarra
