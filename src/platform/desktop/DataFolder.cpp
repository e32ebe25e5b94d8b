#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/desktop/FolderSharing.h"
#include "platform/desktop/SafeFile.h"

namespace solvarra {
namespace {

using nlohmann::json;

constexpr std::string_view kLockFile = GameLock::kName;
constexpr std::string_view kNewsFile = "untold.json";
constexpr std::size_t kMostNewsBytes = std::size_t{64} << 10;

struct KindOfStore {
    StoreKind kind;
    /// As the news names it.
    std::string_view name;
    std::string_view file;
};

constexpr KindOfStore kKinds[] = {
    {StoreKind::Game, "game", "store.json"},
    {StoreKind::Backup, "backup", "backup.json"},
    {StoreKind::Records, "records", "records.json"},
};

const KindOfStore* Find(auto KindOfStore::*field, auto value) {
    for (const KindOfStore& known : kKinds) {
        if (known.*field == value) return &known;
    }
    return nullptr;
}

std::string_view NameOf(StoreKind kind) {
    const KindOfStore* found = Find(&KindOfStore::kind, kind);
    return found ? found->name : std::string_view();
}

std::optional<StoreKind> KindNamed(std::string_view name) {
    const KindOfStore* found = Find(&KindOfStore::name, name);
    return found ? std::optional(found->kind) : std::nullopt;
}

/// What the game writes into the folder: the stores, the news and the pictures that are shared.
bool IsOwnFile(std::string_view name) {
    return Find(&KindOfStore::file, name) || name == kNewsFile || name == kLockFile ||
           FolderSharing::IsPictureName(name);
}

/// A folder with nothing in it but, it may be, a lock file that an earlier game left.
bool HoldsNothing(const OpenFolder& folder) {
    int error = 0;
    const std::vector<std::string> names = folder.List(error);
    return folder.IsOpen() && error == 0 &&
           std::ranges::all_of(names, [](const std::string& name) { return name == kLockFile; });
}

/// The stores' files as they stand now, in the order of their kinds: which file is at each name and when it was last
/// changed, or the error of the look, or none where nothing stands there. Asked of the file system itself, since a view
/// may answer from what it saw before.
std::vector<std::optional<FileStamp>> StampsOfStores(const OpenFolder& folder) {
    std::vector<std::optional<FileStamp>> stamps;
    for (const KindOfStore& known : kKinds) {
        const std::string name(known.file);
        const std::optional<struct statx> seen =
            StatusNow(folder.Number(), name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS);
        if (!seen) {
            stamps.push_back(errno == ENOENT ? std::nullopt : std::optional(FileStamp{.error = errno}));
            continue;
        }
        stamps.push_back(
            FileStamp{IdentityOf(*seen), seen->stx_size, TimeOf(seen->stx_mtime), TimeOf(seen->stx_ctime)});
    }
    return stamps;
}

/// The path leads to that folder.
bool Reaches(const std::string& path, const OpenFolder& folder) {
    struct stat named {};
    return ::stat(path.c_str(), &named) == 0 && folder.Identity() == FileIdentity{named.st_dev, named.st_ino};
}

}  // namespace

DataFolder::DataFolder(std::string path, StoreWatch& watch) : m_path(std::move(path)), m_watch(watch), m_where(m_path) {
    if (m_path.empty()) {
        m_watch.FoundDamaged({StoreKind::Game, "", StoreNewsKind::NoFolder});
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);
    m_folder = OpenFolder::At(m_path);
    m_found = m_folder.Identity();
    if (!m_folder.IsOpen()) {
        // Something else at the path, such as a file or a pipe, or a folder that cannot be made: named, so that the
        // player can see what stands there.
        Log::Warning("DataFolder:: DataFolder - {0} cannot be made: {1}", m_path, std::strerror(errno));
        m_watch.FoundDamaged({StoreKind::Game, m_path, StoreNewsKind::NoFolder});
        return;
    }
    std::string why;
    switch (Hold(why)) {
        case Holding::Held: break;
        case Holding::InUse:
            m_state = State::InUse;
            m_folder = {};
            m_watch.FoundFolderInUse(m_path);
            return;
        case Holding::NotHeld:
            // Saving without the record could lose the days of another game: the saved game is played, but nothing
            // is written until the record can be, and the start says so.
            Log::Warning("DataFolder:: DataFolder - cannot hold {0}: {1}", m_path, why);
            LeaveUnheld();
            return;
    }
    m_state = State::Held;
    RemoveTemporaries(m_folder, IsOwnFile);
    ReadNews();
    m_watch.SetKeeper(this);
}

DataFolder::~DataFolder() {
    m_watch.SetKeeper(nullptr);
    if (m_state == State::Held) m_lock.Empty(m_folder);
}

DataFolder::Holding DataFolder::Hold(std::string& why) {
    LetGo();
    // A lock on the folder itself: nothing put into it, taken out or renamed in it can undo that.
    std::string folderWhy;
    const GameLock::Lock folder = GameLock::LockNow(m_folder.Number(), folderWhy);
    if (folder == GameLock::Lock::Busy) return Holding::InUse;
    m_folderLocked = folder == GameLock::Lock::Taken;
    // The lock file's record, which every game that reaches the folder reads: a view of the folder, a network home or
    // a second computer may keep the locks to itself.
    int error = 0;
    switch (m_lock.Take(m_folder, m_found.value_or(FileIdentity{}), why, error)) {
        case GameLock::Taken::Held: break;
        case GameLock::Taken::InUse:
            LetGo();
            why = Format("{0}: {1}", kLockFile, why);
            return Holding::InUse;
        case GameLock::Taken::NotHeld:
            m_notHeld = error == ENOSPC || error == EDQUOT ? FailureIn(error, m_path)
                                                           : WriteFailure{WriteProblem::FolderNotHeld, m_path};
            why = Format("{0}: {1}", kLockFile, why);
            return Holding::NotHeld;
    }
    if (!m_folderLocked && !m_lock.IsLocked()) {
        // Nothing on this file system can be locked: the record alone keeps another game out.
        Log::Warning("DataFolder:: Hold - {0} cannot be locked ({1}); the game is saved all the same", m_path,
                     folderWhy);
    }
    return Holding::Held;
}

void DataFolder::Refresh() {
    if (m_state != State::Held || !m_lock.IsDue()) return;
    // Where another game uses the folder now, or has since, the next write tells the player.
    (void)KeepRecord();
}

std::optional<WriteFailure> DataFolder::KeepRecord() {
    switch (m_lock.Look(m_folder)) {
        case GameLock::Found::Own:
            // Where it cannot be written again, as on a disk that is full, it is still this game's record.
            (void)m_lock.Write();
            return std::nullopt;
        case GameLock::Found::Moved: {
            // Removed, or another file renamed over it: the name is taken again.
            std::string why;
            const Holding holding = Hold(why);
            if (holding == Holding::Held) return std::nullopt;
            if (holding == Holding::NotHeld) {
                Log::Warning("DataFolder:: BeforeWrite - cannot hold {0}: {1}", m_where, why);
                LeaveUnheld();
                return m_notHeld;
            }
            break;
        }
        case GameLock::Found::Running: break;
        case GameLock::Found::Used:
            Log::Warning(
                "DataFolder:: BeforeWrite - another game has used {0} since this one wrote its record; "
                "nothing more is saved in it",
                m_where);
            LetGo();
            m_state = State::TakenOver;
            return WriteFailure{WriteProblem::FolderTakenOver, m_where};
        case GameLock::Found::Unreadable:
            // Nothing is written until it can be read again.
            return WriteFailure{WriteProblem::FolderNotHeld, m_where};
    }
    Log::Warning("DataFolder:: BeforeWrite - another game holds {0} now; nothing more is saved in it", m_where);
    LetGo();
    m_state = State::InUse;
    return WriteFailure{WriteProblem::FolderInUse, m_where};
}

std::optional<WriteFailure> DataFolder::KeepOwnFolder() {
    const std::optional<FileIdentity> now = m_folder.Identity();
    // A folder that is gone is told by its path.
    if (!now || !m_found || *now == *m_found) return std::nullopt;
    Log::Warning("DataFolder:: BeforeWrite - {0} stands for another folder than the one that the game holds", m_where);
    LetGo();
    m_state = State::Displaced;
    return FindOwnFolder();
}

std::optional<WriteFailure> DataFolder::FindOwnFolder() {
    if (m_folder.IsRemoved()) {
        m_state = State::Removed;
        return MakeAnewOrSayWhy();
    }
    if (m_folder.Identity() == m_found && m_lock.Look(m_folder) == GameLock::Found::Own) {
        Log::Warning("DataFolder:: BeforeWrite - {0} is the folder that the game holds again", m_where);
        return HoldAgain();
    }
    // An empty folder in its place, made by the player, say, takes the whole game as one made anew.
    if (MakeAnew()) return std::nullopt;
    if (m_madeUnheld) return m_notHeld;
    if (m_state == State::InUse) return WriteFailure{WriteProblem::FolderInUse, m_where};
    m_state = State::Displaced;
    return WriteFailure{WriteProblem::FolderReplaced, m_where};
}

std::optional<WriteFailure> DataFolder::HoldAgain() {
    std::string why;
    switch (Hold(why)) {
        case Holding::Held: break;
        case Holding::InUse: m_state = State::InUse; return WriteFailure{WriteProblem::FolderInUse, m_where};
        case Holding::NotHeld: LeaveUnheld(); return m_notHeld;
    }
    // Unheld, this game wrote nothing: a store that has changed meanwhile is another game's save, which this one would
    // undo. That game may have ended by now, leaving no record.
    if (m_storesUnheld && StampsOfStores(m_folder) != *m_storesUnheld) {
        Log::Warning(
            "DataFolder:: BeforeWrite - another game has saved in {0} while this one could not hold it; "
            "nothing more is saved in it",
            m_where);
        m_lock.Empty(m_folder);
        LetGo();
        m_state = State::TakenOver;
        return WriteFailure{WriteProblem::FolderTakenOver, m_where};
    }
    m_storesUnheld.reset();
    m_state = State::Held;
    m_watch.SetKeeper(this);
    return std::nullopt;
}

void DataFolder::LeaveUnheld() {
    if (m_state != State::NotHeld) m_storesUnheld = StampsOfStores(m_folder);
    m_state = State::NotHeld;
}

void DataFolder::LetGo() {
    m_lock.Close();
    if (m_folderLocked) ::flock(m_folder.Number(), LOCK_UN);
    m_folderLocked = false;
}

std::unique_ptr<KeyValueStore> DataFolder::OpenStore(StoreKind kind) {
    if (!Files()) return std::make_unique<KeyValueStore>(&m_watch, kind);
    auto store = std::make_unique<FileStore>(*this, std::string(Find(&KindOfStore::kind, kind)->file), &m_watch, kind);
    // Told at the start, once.
    if (m_state == State::NotHeld && kind == StoreKind::Game) m_watch.NotWritten(*store, m_notHeld);
    return store;
}

StoreFolder* DataFolder::Files() {
    const bool files = m_state == State::Held || m_state == State::NotHeld;
    return files ? this : nullptr;
}

std::optional<WriteFailure> DataFolder::BeforeWrite() {
    switch (m_state) {
        case State::Held: break;
        case State::NotHeld:
            if (std::optional<WriteFailure> failure = HoldAgain()) return failure;
            break;
        case State::Removed:
            if (std::optional<WriteFailure> failure = MakeAnewOrSayWhy()) return failure;
            break;
        case State::Displaced:
            if (std::optional<WriteFailure> failure = FindOwnFolder()) return failure;
            break;
        case State::InUse: return WriteFailure{WriteProblem::FolderInUse, m_where};
        case State::TakenOver: return WriteFailure{WriteProblem::FolderTakenOver, m_where};
        // Without a folder nothing is written, nor reaches this.
        case State::NoFolder: return WriteFailure{WriteProblem::FolderNotWritable, m_path};
    }
    if (std::optional<WriteFailure> failure = KeepOwnFolder()) return failure;
    if (std::optional<WriteFailure> failure = FollowPath()) return failure;
    return KeepRecord();
}

std::optional<WriteFailure> DataFolder::FollowPath() {
    if (Reaches(m_path, m_folder)) {
        m_where = m_path;
        return std::nullopt;
    }
    if (m_folder.IsRemoved()) {
        Log::Warning("DataFolder:: BeforeWrite - {0} was removed while the game ran", m_path);
        LetGo();
        m_state = State::Removed;
        return MakeAnewOrSayWhy();
    }
    // Moved, or its path given to another folder: whatever stands there now is left as it is. The player hears of a
    // new place only where the name that the system gives the folder reaches it: a view mounted anew leaves the
    // folder a name that no path reaches.
    if (std::string where = m_folder.Where(); !where.empty() && where != m_where && Reaches(where, m_folder)) {
        Log::Warning("DataFolder:: BeforeWrite - {0} is no longer the folder that the game holds, which is now {1}",
                     m_path, where);
        m_where = std::move(where);
        m_watch.FolderMoved(m_path, m_where);
    }
    return std::nullopt;
}

bool DataFolder::MakeAnew() {
    m_madeUnheld = false;
    // Only a folder that this game makes, or an empty one that the player made in its place: never one that holds
    // anything, which may be another game's.
    if (::mkdir(m_path.c_str(), 0777) != 0) {
        if (errno == ENOENT) {
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ignored);
            if (::mkdir(m_path.c_str(), 0777) != 0) return false;
        } else if (errno != EEXIST || !HoldsNothing(OpenFolder::At(m_path))) {
            return false;
        }
    }
    OpenFolder made = OpenFolder::At(m_path);
    if (!made.IsOpen()) return false;
    m_folder = std::move(made);
    m_found = m_folder.Identity();
    std::string why;
    switch (Hold(why)) {
        case Holding::Held: m_state = State::Held; break;
        case Holding::InUse: m_state = State::InUse; return false;
        case Holding::NotHeld:
            // Made, but without its record: the next write makes it anew again, with the whole game.
            m_state = State::Removed;
            m_madeUnheld = true;
            return false;
    }
    m_madeUnheld = false;
    Log::Warning("DataFolder:: BeforeWrite - {0} is made anew", m_path);
    m_where = m_path;
    m_watch.FolderMadeAnew(m_path);
    return true;
}

std::optional<WriteFailure> DataFolder::MakeAnewOrSayWhy() {
    if (MakeAnew()) return std::nullopt;
    if (m_madeUnheld) return m_notHeld;
    return WriteFailure{WriteProblem::FolderRemoved, m_path};
}

void DataFolder::Keep(const std::vector<DamagedCopy>& untold) {
    // An earlier start's news that may not be read is not written over; and a folder that is not held is not written.
    if (m_newsLeft || m_state != State::Held) return;
    // The rest is found again at each start. The copies are named by their names alone, as they lie beside the
    // stores wherever the folder goes.
    json kept = json::array();
    for (const DamagedCopy& copy : untold) {
        if (copy.news != StoreNewsKind::Damaged) continue;
        kept.push_back({{"kind", NameOf(copy.kind)}, {"path", std::filesystem::path(copy.path).filename().string()}});
    }
    if (kept.empty()) {
        m_folder.Remove(std::string(kNewsFile));
        return;
    }
    ReplaceFile(m_folder, std::string(kNewsFile), kept.dump(1, ' ', false, json::error_handler_t::replace) + '\n');
}

void DataFolder::ReadNews() {
    const std::string name(kNewsFile);
    const std::string path = Format("{0}/{1}", m_path, name);
    // The game writes no links there.
    const FileRead read = m_folder.Read(name, kMostNewsBytes, false);
    if (read.outcome == ReadOutcome::Absent) return;
    if (read.outcome == ReadOutcome::Failed || read.outcome == ReadOutcome::NotPermitted) {
        // It waits for a later start, or for the account that may read it: nothing is written over it meanwhile.
        Log::Warning("DataFolder:: ReadNews - {0} cannot be read now: {1}", path, std::strerror(read.error));
        m_newsLeft = true;
        return;
    }
    if (read.outcome == ReadOutcome::Read) {
        try {
            std::vector<DamagedCopy> news;
            for (const json& entry : json::parse(read.content)) {
                const std::optional<StoreKind> kind = KindNamed(entry.at("kind").get<std::string>());
                // Earlier versions kept the whole path, which names nothing once the folder has moved.
                const std::filesystem::path copy = entry.at("path").get<std::string>();
                if (kind) news.push_back({*kind, Format("{0}/{1}", m_path, copy.filename().string())});
            }
            for (DamagedCopy& copy : news) m_watch.FoundDamaged(std::move(copy));
            return;
        } catch (const std::exception&) {
        }
    }
    // Whatever it held is lost; the damaged copies themselves are still there.
    Log::Warning("DataFolder:: ReadNews - {0} cannot be read", path);
    m_folder.Remove(name);
}

}  // namespace solvarra
