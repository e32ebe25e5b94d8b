#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/StoreWatch.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/GameLock.h"
#include "platform/desktop/OpenFolder.h"

namespace solvarra {

class KeyValueStore;

/// A file as it stood when it was looked at: which file, and when it was last changed; or why it could not be seen.
struct FileStamp {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::chrono::nanoseconds modified{};
    std::chrono::nanoseconds changed{};
    int error = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The folder that a game's stores live in, used by one game at a time: a second game on it leaves it as it is. The
/// folder is locked itself, where the system locks it, and its lock file holds the record of the game that uses it
/// (see `GameLock`): a game writes a store only while the lock file holds its own record. The hold lasts as long as
/// this object, and the system ends the locks when the process ends however that comes. What the player has not yet
/// been told of the stores waits in it too.
///
/// The folder is held open, and every file in it goes through that: a folder that is moved, or whose path is given to
/// another folder while the game runs, is still the one that the game saves in, and the player is told where it is
/// now. One that is removed is made anew at its path, where nothing stands there, or an empty folder does. Before each
/// write it looks that the lock file still holds its record, and that the folder is still the one that it found; where
/// another game uses the folder now, or has used it since, nothing more is written.
class DataFolder final : public StoreWatch::Keeper, public StoreFolder {
public:
    /// Makes the folder if need be and holds it, or tells the watch why it cannot: another game holds it, there is no
    /// folder (an empty path, or one that cannot be made), or it cannot be held yet, so that nothing can be saved
    /// until it can. Where the file system has no locks at all, the folder is used unheld.
    DataFolder(std::string path, StoreWatch& watch);
    ~DataFolder() override;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The store of that kind, kept in its file, or, in a folder that this game may not use, in memory only.
    std::unique_ptr<KeyValueStore> OpenStore(StoreKind kind);
    /// Where the files that the game shares go, if it has such a folder.
    StoreFolder* Files();
    /// Names this game in the lock file again where that is due: called as the game runs.
    void Refresh();

    void Keep(const std::vector<DamagedCopy>& untold) override;

    const OpenFolder& Folder() const override { return m_folder; }
    std::string Where() const override { return m_where; }
    std::optional<WriteFailure> BeforeWrite() override;

private:
    enum class Holding { Held, InUse, NotHeld };
    /// How the game has the folder now.
    enum class State {
        Held,
        /// Its record could not be written yet: tried again at each write.
        NotHeld,
        /// By another game, which had it first, or has it now.
        InUse,
        /// Another game has used it since this one wrote its record, as while this one was paused.
        TakenOver,
        NoFolder,
        /// While the game ran: made anew at each write where nothing stands at its path.
        Removed,
        /// Its descriptor stands for another folder now, as through a view that follows the path: nothing is written
        /// there until its own folder is back, or nothing stands there.
        Displaced,
    };

    /// Locks the open folder and takes its lock file, and says why where it is not held.
    Holding Hold(std::string& why);
    /// Whether the lock file still holds this game's record, written again; where it does not, nothing is written.
    std::optional<WriteFailure> KeepRecord();
    /// Whether the folder is still the one that was found: where not, nothing is written there.
    std::optional<WriteFailure> KeepOwnFolder();
    /// Its own folder back, held again; or one made anew in its place; or why nothing is written.
    std::optional<WriteFailure> FindOwnFolder();
    /// Holds the folder again after it could not be, and says why nothing is written where it still cannot be, or where
    /// another game has saved in it meanwhile.
    std::optional<WriteFailure> HoldAgain();
    /// Writes nothing until the folder can be held, and notes how its stores stand as it lets them be.
    void LeaveUnheld();
    void LetGo();
    /// Whether the path still names the folder that is held: where not, the player hears where it is now.
    std::optional<WriteFailure> FollowPath();
    /// A folder of its own at the path, where nothing stands or an empty folder does, held.
    bool MakeAnew();
    /// The folder made anew, or why nothing is written.
    std::optional<WriteFailure> MakeAnewOrSayWhy();

    /// The news that an earlier start left untold.
    void ReadNews();

    std::string m_path;
    StoreWatch& m_watch;
    OpenFolder m_folder;
    State m_state = State::NoFolder;
    bool m_folderLocked = false;
    GameLock m_lock;
    /// The folder as it was found when it was opened.
    std::optional<FileIdentity> m_found;
    /// Why nothing is written while the record cannot be.
    WriteFailure m_notHeld;
    /// The stores as they stood when the game last could not hold the folder.
    std::optional<std::vector<std::optional<FileStamp>>> m_storesUnheld;
    /// The folder was made anew, but its record could not be written.
    bool m_madeUnheld = false;
    /// Where the folder was when the player last heard of it: its path, until it moves.
    std::string m_where;
    /// An earlier start's news that this game may not read, which it leaves as it is.
    bool m_newsLeft = false;
};

}  // namespace solvarra
