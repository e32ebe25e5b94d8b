#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/StoreWatch.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/LockRecord.h"
#include "platform/desktop/OpenFolder.h"

namespace solvarra {

class KeyValueStore;

/// The folder that a game's stores live in, held by one game at a time: a second game on it leaves it as it is. The
/// hold lasts as long as this object, and the system ends it when the process ends however that comes. It is a lock on
/// the folder itself and on the lock file in it, where that is a file that can be locked: on some network homes only
/// the lock file holds the folder, and an older version of the game looks only at that. What the player has not yet
/// been told of the stores waits in it too.
///
/// The folder is held open, and every file in it goes through that: a folder that is moved, or whose path is given to
/// another folder while the game runs, is still the one that the game saves in, and the player is told where it is
/// now. One that is removed is made anew at its path, where nothing stands there, or an empty folder does. Before each
/// write it looks that the lock file is still its own, and that the folder is still the one that it found; where
/// another game holds the folder now, nothing more is written.
///
/// The lock file also names the game that holds the folder, which every game that reaches the folder reads: a view of
/// the folder in user space, or a second computer, may keep the system's locks to itself.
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
    enum class Holding { Held, InUse, NoLocks, Refused };
    /// How the game has the folder now.
    enum class State {
        Held,
        /// Its file system locks nothing.
        Unlocked,
        /// Tried again at each write.
        NotHeld,
        /// By another game, which had it first, or has it now.
        InUse,
        NoFolder,
        /// While the game ran: made anew at each write where nothing stands at its path.
        Removed,
        /// Its descriptor stands for another folder now, as through a view that follows the path: nothing is written
        /// there until its own folder is back, or nothing stands there.
        Displaced,
    };

    /// Locks the open folder and its lock file, and says why where it is not held.
    Holding Hold(std::string& why);
    static Holding LockNow(int file, std::string& why);
    /// Only a file, the one at its name once locked.
    Holding HoldLockFile(std::string& why);
    /// With both locks taken: held, unless the lock file names another game that still runs.
    Holding ClaimRecord();
    /// The record in the lock file at its name.
    std::optional<Holder> RecordFound() const;
    void WriteRecord();
    /// Whether the lock file still names this game: where another game that runs has written its own, nothing more is
    /// written; where this game's record has gone from the file that it was written in, through a view, the folder seen
    /// is no longer its own: the view follows the path to another folder, and may tell no other file from it. On a
    /// disk of its own, the record is written again.
    std::optional<WriteFailure> KeepRecord();
    /// The lock file in the folder names this game, or the system cannot name it.
    bool NamesThisGame() const;
    /// Whether the folder is still the one that was found: where not, nothing is written there.
    std::optional<WriteFailure> KeepOwnFolder();
    /// Its own folder back, held again; or one made anew in its place; or why nothing is written.
    std::optional<WriteFailure> FindOwnFolder();
    /// Holds the folder again after it could not be, and says why nothing is written where it still cannot be.
    std::optional<WriteFailure> HoldAgain();
    void LetGo();
    /// Whether the path still names the folder that is held: where not, the player hears where it is now.
    std::optional<WriteFailure> FollowPath();
    /// Whether the lock file at its name is still the one that is held, or else can be held again.
    std::optional<WriteFailure> KeepLockFile();
    /// A folder of its own at the path, where nothing stands or an empty folder does, held.
    bool MakeAnew();

    /// The news that an earlier start left untold.
    void ReadNews();

    std::string m_path;
    StoreWatch& m_watch;
    OpenFolder m_folder;
    State m_state = State::NoFolder;
    bool m_folderLocked = false;
    Descriptor m_lockFile;
    /// The folder as it was found when it was opened.
    std::optional<FileIdentity> m_found;
    /// This game, as the lock file names it; none where the system cannot tell.
    std::optional<Holder> m_self;
    std::chrono::steady_clock::time_point m_recorded;
    /// The lock file that this game's record was written in.
    std::optional<FileIdentity> m_recordIn;
    /// Where the folder was when the player last heard of it: its path, until it moves.
    std::string m_where;
    /// An earlier start's news that this game may not read, which it leaves as it is.
    bool m_newsLeft = false;
};

}  // namespace solvarra
