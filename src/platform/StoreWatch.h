#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace solvarra {

class KeyValueStore;

/// What a store keeps: the game, its backup, or the scores and achievements.
enum class StoreKind { Game, Backup, Records };

/// Why a store could not be written, as the player is told it.
enum class WriteProblem {
    DiskFull,
    FolderNotWritable,
    /// Its file is there but may not be opened, so it is not written over.
    FileNotPermitted,
    /// Its file is there but could not be read, or looked at, so it is not written over.
    FileUnreadable,
    /// Larger than the game would read back.
    TooLarge,
    /// It cannot yet be made sure that no other game uses the folder.
    FolderNotHeld,
    /// The folder was removed while the game ran, and nothing can be made anew in its place yet.
    FolderRemoved,
    /// Another game uses the folder now.
    FolderInUse,
    /// Another game has used the folder since this one last wrote its record there, as while this one was paused: what
    /// that game saved is kept.
    FolderTakenOver,
    /// Another folder stands where the folder was, and the game cannot follow its own, as through a view of it.
    FolderReplaced,
};

struct WriteFailure {
    WriteProblem problem = WriteProblem::FolderNotWritable;
    /// Where the store lives; the file itself for a file that is not written over.
    std::string folder;
};

/// What the player is to hear of a store before playing.
enum class StoreNewsKind {
    /// It could not be read, and what it held is kept apart.
    Damaged,
    /// Its file may not be opened; it is left as it is.
    NotPermitted,
    /// Its file could not be read this time, though it was tried again; it is left as it is.
    Unreadable,
    /// There is no folder for it: nothing is kept after the game ends. The path is where the folder would be, or empty
    /// where the account has no home.
    NoFolder,
};

struct DamagedCopy {
    StoreKind kind = StoreKind::Game;
    /// The file that holds what could not be read, the file that may not be opened, or where there is no folder, the
    /// path that is none; empty where there are no files at all.
    std::string path;
    StoreNewsKind news = StoreNewsKind::Damaged;
    /// Why a file could not be read, as the system says it.
    std::string error;

    bool operator==(const DamagedCopy&) const = default;
};

/// Hears how every store fares. It tells the game when the first of them cannot be written, and when all of them are
/// written again, so that the player hears of a failure once and not at every save. Once one is written, those that
/// failed try again. It keeps what was found damaged until the game asks, and where it has a keeper, also across a
/// start that ends before the game could tell it.
class StoreWatch {
public:
    struct Listener {
        Callback<const WriteFailure&> onFailing;
        Action onWrittenAgain;
        /// The folder's path and where the folder that the game goes on saving in is now.
        Callback<const std::string&, const std::string&> onMoved;
        /// The folder was removed while the game ran, and is made anew at that path, where the game is saved again.
        Callback<const std::string&> onMadeAnew;
    };

    /// Keeps the news that waits to be told where the next start finds it.
    class Keeper {
    public:
        virtual ~Keeper() = default;
        /// All that waits now, which may be nothing.
        virtual void Keep(const std::vector<DamagedCopy>& untold) = 0;
    };

    /// A failure that has not been told yet is told at once.
    void SetListener(Listener listener);

    /// Every store that reports to the watch, as long as it lives.
    void Join(KeyValueStore& store) { m_stores.insert(&store); }
    /// The store is being written now, until it is heard to be written or not.
    void Writing(KeyValueStore& store) { m_writing = &store; }
    void Written(KeyValueStore& store);
    void NotWritten(KeyValueStore& store, WriteFailure failure);
    /// The store is gone.
    void Forget(KeyValueStore& store) {
        m_stores.erase(&store);
        m_failing.erase(&store);
        m_left.erase(&store);
        if (m_writing == &store) m_writing = nullptr;
    }
    bool IsFailing() const { return !m_failing.empty(); }

    /// Each piece of news is told once, however often it is found.
    void FoundDamaged(DamagedCopy copy);
    /// What was found since the last call. It counts as told.
    std::vector<DamagedCopy> TakeDamaged();
    /// From now on, what waits is kept there too. It must outlive the watch, or be replaced first.
    void SetKeeper(Keeper* keeper) { m_keeper = keeper; }

    /// The stores' folder is no longer at its path: it is saved where it is now. Told once for each place.
    void FolderMoved(std::string path, std::string where);
    /// The stores' folder was removed and is made anew at its path: every store is written there too, once the store
    /// being written now is written, or at once where something else is being written, so that nothing is missing
    /// from it. The player hears of it once they are all written there, unless a failure was told, which "written
    /// again" answers.
    void FolderMadeAnew(std::string path);

    /// The store leaves the file that it found as it is, so as not to write over what it could not read, and refuses
    /// every write with `refusal`; or, with none, it no longer does. While the game's store does, its backup is left
    /// as it is too: it may be the one copy of that game that can still be read.
    void LeftAsItIs(KeyValueStore& store, StoreKind kind, std::optional<WriteFailure> refusal);
    bool IsLeftAsItIs(StoreKind kind) const;
    /// Why a store of that kind may not be written now, where it may not.
    std::optional<WriteFailure> RefusalFor(StoreKind kind) const;

    /// Another game holds the data folder, which this one leaves as it is.
    void FoundFolderInUse(std::string folder) { m_folderInUse = std::move(folder); }
    const std::optional<std::string>& FolderInUse() const { return m_folderInUse; }

private:
    /// Writes every store that holds something, or failed, beside `written`, which has just been written.
    void WriteOthers(const KeyValueStore* written, bool all);
    /// Once every store is written into a folder made anew.
    bool TellMadeAnew();

    Listener m_listener;
    std::set<KeyValueStore*> m_stores;
    std::set<KeyValueStore*> m_failing;
    /// Every store is to be written again, as into a folder made anew.
    bool m_writeAll = false;
    bool m_retrying = false;
    KeyValueStore* m_writing = nullptr;
    /// The folder made anew, which the player hears of once every store is written there.
    std::optional<std::string> m_madeAnew;
    /// The stores that leave their files as they are: of what kind, and why they are not written.
    std::map<const KeyValueStore*, std::pair<StoreKind, WriteFailure>> m_left;
    /// That another game uses the folder, or has used it, has been told: nothing more is saved there.
    bool m_toldEnd = false;
    /// Waits for a listener.
    std::optional<WriteFailure> m_untold;
    /// News of the folder that waits for a listener: its path and where it is now; its path.
    std::optional<std::tuple<std::string, std::string>> m_untoldMove;
    std::optional<std::tuple<std::string>> m_untoldMadeAnew;
    std::vector<DamagedCopy> m_damaged;
    Keeper* m_keeper = nullptr;
    std::optional<std::string> m_folderInUse;
};

}  // namespace solvarra
