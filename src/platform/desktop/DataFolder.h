#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/StoreWatch.h"

namespace solvarra {

class KeyValueStore;

/// The folder that a game's stores live in, held by one game at a time: a second game on it leaves it as it is. The
/// hold lasts as long as this object, and the system ends it when the process ends however that comes. What the
/// player has not yet been told of the stores waits in it too.
class DataFolder final : public StoreWatch::Keeper {
public:
    /// Makes the folder if need be and holds it, or tells the watch why it cannot: another game holds it, or there is
    /// no folder (an empty path).
    DataFolder(std::string path, StoreWatch& watch);
    ~DataFolder() override;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The store of that kind, kept in its file, or, in a folder that this game may not use, in memory only.
    std::unique_ptr<KeyValueStore> OpenStore(StoreKind kind);

    void Keep(const std::vector<DamagedCopy>& untold) override;

private:
    std::string NewsPath() const;
    /// The news that an earlier start left untold.
    void ReadNews();

    std::string m_path;
    StoreWatch& m_watch;
    /// Of the lock file, or -1.
    int m_lock = -1;
    bool m_usable = false;
};

}  // namespace solvarra
