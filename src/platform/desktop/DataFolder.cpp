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

constexpr std::string_view kLockFile = "game.lock";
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
    return Find(&KindOfStore::file, name) || name == kNewsFile || FolderSharing::IsPictureName(name);
}

/// A folder with nothing in it but, it may be, a lock file that an earlier game left.
bool HoldsNothing(const OpenFolder& folder) {
    int error = 0;
    const std::vector<std::string> names = folder.List(error);
    return folder.IsOpen() && error == 0 &&
           std::ranges::all_of(names, [](const std::string& name) { return name == kLockFile; });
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
        case Holding::NoLocks:
            // Nothing on this file system can be locked, so no other game can hold the folder either.
            Log::Warning("DataFolder:: DataFolder - {0} cannot be locked ({1}); the game is saved all the same", m_path,
                         why);
            m_state = State::Unlocked;
            return;
        case Holding::Refused:
            // Saving unheld could lose the days of another game: the saved game is played, but nothing is written
            // until the folder can be held, and the start says so.
            Log::Warning("DataFolder:: DataFolder - cannot hold {0}: {1}", m_path, why);
            m_state = State::NotHeld;
            return;
    }
    m_state = State::Held;
    RemoveTemporaries(m_folder, IsOwnFile);
    ReadNews();
    m_watch.SetKeeper(this);
}

DataFolder::~DataFolder() {
    m_watch.SetKeeper(nullptr);
    // A game that has ended holds nothing: no later one waits on its record, on this computer or another.
    if (m_state != State::Held || !m_self || !m_lockFile.IsOpen()) return;
    if (const std::optional<Holder> found = RecordFound(); found && found->IsSameGame(*m_self)) {
        (void)::ftruncate(m_lockFile.Number(), 0);
    }
}

DataFolder::Holding DataFolder::Hold(std::string& why) {
    LetGo();
    // A lock on the folder itself: nothing put into it, taken out or renamed in it can undo that.
    const Holding folder = LockNow(m_folder.Number(), why);
    if (folder == Holding::InUse) return folder;
    m_folderLocked = folder == Holding::Held;
    // The lock file too, which is what holds the folder where a network home locks only files, and what an older
    // version of the game looks at.
    std::string fileWhy;
    const Holding file = HoldLockFile(fileWhy);
    if (file == Holding::Held) return ClaimRecord();
    if (file == Holding::InUse) {
        LetGo();
        why = Format("{0}: {1}", kLockFile, fileWhy);
        return file;
    }
    // On a local disk the folder's lock decides: whatever is at the lock file's name cannot let another game in.
    if (m_folderLocked) return Holding::Held;
    // Where the folder's file system has no locks at all, what is at the lock file's name does not matter.
    if (file == Holding::Refused && folder == Holding::NoLocks) return Holding::NoLocks;
    why = Format("the folder: {0}; {1}: {2}", why, kLockFile, fileWhy);
    return file;
}

DataFolder::Holding DataFolder::LockNow(int file, std::string& why) {
    while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        why = std::strerror(errno);
        if (errno == EWOULDBLOCK) return Holding::InUse;
        if (errno == ENOLCK || errno == EOPNOTSUPP) return Holding::NoLocks;
        return Holding::Refused;
    }
    return Holding::Held;
}

DataFolder::Holding DataFolder::HoldLockFile(std::string& why) {
    const std::string name(kLockFile);
    // Whatever is found at the name, nothing waits on it and no link is followed.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // The file at the name can change while it is opened and locked: then the new one is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_lockFile = Descriptor(::openat(m_folder.Number(), name.c_str(), O_RDWR | O_CREAT | kFlags, 0600));
        // A folder that cannot be written may still hold the lock file of an earlier start.
        if (!m_lockFile.IsOpen() && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            m_lockFile = Descriptor(::openat(m_folder.Number(), name.c_str(), O_RDONLY | kFlags, 0));
        }
        if (!m_lockFile.IsOpen()) {
            why = std::strerror(errno);
            return Holding::Refused;
        }
        struct stat held {};
        const bool known = ::fstat(m_lockFile.Number(), &held) == 0;
        if (!known || !S_ISREG(held.st_mode)) {
            why = known ? "not a file" : std::strerror(errno);
            m_lockFile.Close();
            return Holding::Refused;
        }
        if (const Holding holding = LockNow(m_lockFile.Number(), why); holding != Holding::Held) {
            m_lockFile.Close();
            return holding;
        }
        if (const std::optional<FoundFile> named = m_folder.Look(name);
            named && named->identity == FileIdentity{held.st_dev, held.st_ino}) {
            return Holding::Held;
        }
        m_lockFile.Close();
    }
    why = "replaced whenever it was locked";
    return Holding::Refused;
}

DataFolder::Holding DataFolder::ClaimRecord() {
    m_self = Holder::Self(m_found.value_or(FileIdentity{}));
    // Where the system cannot name this game, the locks alone hold the folder.
    if (!m_self) return Holding::Held;
    // A record of this game is none that runs beside it.
    if (const std::optional<Holder> found = RecordFound(); found && found->IsRunning(*m_self)) {
        LetGo();
        return Holding::InUse;
    }
    WriteRecord();
    return Holding::Held;
}

std::optional<Holder> DataFolder::RecordFound() const {
    // Opened anew, since a view may keep what it read through a file held open. Far more than a record takes, so that
    // a longer one is seen as none.
    const FileRead read = m_folder.Read(std::string(kLockFile), 2048, false);
    return read.outcome == ReadOutcome::Read ? Holder::Read(read.content) : std::nullopt;
}

void DataFolder::WriteRecord() {
    if (!m_self || !m_lockFile.IsOpen()) return;
    m_self->written = Holder::SecondsNow();
    const std::string text = m_self->Text();
    // Written over in place, so that the lock on the file stays; where it cannot be, as in a folder that may only be
    // read, the locks alone hold the folder.
    if (::pwrite(m_lockFile.Number(), text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
        ::ftruncate(m_lockFile.Number(), static_cast<off_t>(text.size())) == 0) {
        m_recordIn = IdentityOf(m_lockFile.Number());
    }
    m_recorded = std::chrono::steady_clock::now();
}

void DataFolder::Refresh() {
    if (m_state != State::Held || !m_self || std::chrono::steady_clock::now() - m_recorded < Holder::kRefresh) return;
    // Another game that holds the folder now is told at the next write.
    (void)KeepRecord();
}

std::optional<WriteFailure> DataFolder::KeepRecord() {
    if (!m_self || !m_lockFile.IsOpen()) return std::nullopt;
    const std::optional<Holder> found = RecordFound();
    if (found && found->IsRunning(*m_self)) {
        Log::Warning("DataFolder:: BeforeWrite - another game holds {0} now; nothing more is saved in it", m_where);
        LetGo();
        m_state = State::InUse;
        return WriteFailure{WriteProblem::FolderInUse, m_where};
    }
    if ((!found || !found->IsSameGame(*m_self)) && m_recordIn && IdentityOf(m_lockFile.Number()) == m_recordIn &&
        m_folder.IsSeenThroughAView()) {
        Log::Warning("DataFolder:: BeforeWrite - {0} no longer names this game; nothing is saved in it", m_where);
        LetGo();
        m_state = State::Displaced;
        return WriteFailure{WriteProblem::FolderReplaced, m_where};
    }
    WriteRecord();
    return std::nullopt;
}

bool DataFolder::NamesThisGame() const {
    if (!m_self || !m_recordIn) return true;
    const std::optional<Holder> found = RecordFound();
    return found && found->IsSameGame(*m_self);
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
        if (MakeAnew()) return std::nullopt;
        return WriteFailure{WriteProblem::FolderRemoved, m_path};
    }
    if (m_folder.Identity() == m_found && NamesThisGame()) {
        Log::Warning("DataFolder:: BeforeWrite - {0} is the folder that the game holds again", m_where);
        return HoldAgain();
    }
    // An empty folder in its place, made by the player, say, takes the whole game as one made anew.
    if (MakeAnew()) return std::nullopt;
    if (m_state == State::InUse) return WriteFailure{WriteProblem::FolderInUse, m_where};
    m_state = State::Displaced;
    return WriteFailure{WriteProblem::FolderReplaced, m_where};
}

std::optional<WriteFailure> DataFolder::HoldAgain() {
    std::string why;
    const Holding holding = Hold(why);
    if (holding == Holding::InUse) {
        m_state = State::InUse;
        return WriteFailure{WriteProblem::FolderInUse, m_where};
    }
    if (holding == Holding::Refused) {
        m_state = State::NotHeld;
        return WriteFailure{WriteProblem::FolderNotHeld, m_where};
    }
    m_state = holding == Holding::Held ? State::Held : State::Unlocked;
    m_watch.SetKeeper(this);
    return std::nullopt;
}

void DataFolder::LetGo() {
    m_lockFile.Close();
    if (m_folderLocked) ::flock(m_folder.Number(), LOCK_UN);
    m_folderLocked = false;
}

std::unique_ptr<KeyValueStore> DataFolder::OpenStore(StoreKind kind) {
    if (!Files()) return std::make_unique<KeyValueStore>(&m_watch, kind);
    auto store = std::make_unique<FileStore>(*this, std::string(Find(&KindOfStore::kind, kind)->file), &m_watch, kind);
    // Told at the start, once.
    if (m_state == State::NotHeld && kind == StoreKind::Game) {
        m_watch.NotWritten(*store, {WriteProblem::FolderNotHeld, m_path});
    }
    return store;
}

StoreFolder* DataFolder::Files() {
    const bool files = m_state == State::Held || m_state == State::Unlocked || m_state == State::NotHeld;
    return files ? this : nullptr;
}

std::optional<WriteFailure> DataFolder::BeforeWrite() {
    switch (m_state) {
        case State::Held:
        case State::Unlocked: break;
        case State::NotHeld:
            if (std::optional<WriteFailure> failure = HoldAgain()) return failure;
            break;
        case State::Removed:
            if (!MakeAnew()) return WriteFailure{WriteProblem::FolderRemoved, m_path};
            break;
        case State::Displaced:
            if (std::optional<WriteFailure> failure = FindOwnFolder()) return failure;
            break;
        case State::InUse: return WriteFailure{WriteProblem::FolderInUse, m_where};
        // Without a folder nothing is written, nor reaches this.
        case State::NoFolder: return WriteFailure{WriteProblem::FolderNotWritable, m_path};
    }
    if (std::optional<WriteFailure> failure = KeepOwnFolder()) return failure;
    if (std::optional<WriteFailure> failure = FollowPath()) return failure;
    if (std::optional<WriteFailure> failure = KeepLockFile()) return failure;
    return KeepRecord();
}

std::optional<WriteFailure> DataFolder::FollowPath() {
    struct stat named {};
    if (::stat(m_path.c_str(), &named) == 0 && m_folder.Identity() == FileIdentity{named.st_dev, named.st_ino}) {
        m_where = m_path;
        return std::nullopt;
    }
    if (m_folder.IsRemoved()) {
        Log::Warning("DataFolder:: BeforeWrite - {0} was removed while the game ran", m_path);
        LetGo();
        m_state = State::Removed;
        if (MakeAnew()) return std::nullopt;
        return WriteFailure{WriteProblem::FolderRemoved, m_path};
    }
    // Moved, or its path given to another folder: whatever stands there now is left as it is.
    if (std::string where = m_folder.Where(); !where.empty() && where != m_where) {
        Log::Warning("DataFolder:: BeforeWrite - {0} is no longer the folder that the game holds, which is now {1}",
                     m_path, where);
        m_where = std::move(where);
        m_watch.FolderMoved(m_path, m_where);
    }
    return std::nullopt;
}

std::optional<WriteFailure> DataFolder::KeepLockFile() {
    if (!m_lockFile.IsOpen()) return std::nullopt;
    const std::optional<FileIdentity> held = IdentityOf(m_lockFile.Number());
    if (const std::optional<FoundFile> named = m_folder.Look(std::string(kLockFile));
        held && named && named->identity == *held) {
        return std::nullopt;
    }
    // Removed, or another file renamed over it: the name is taken again.
    std::string why;
    switch (HoldLockFile(why)) {
        case Holding::Held: return std::nullopt;
        case Holding::InUse:
            Log::Warning("DataFolder:: BeforeWrite - another game holds {0} now; nothing more is saved in it", m_where);
            LetGo();
            m_state = State::InUse;
            return WriteFailure{WriteProblem::FolderInUse, m_where};
        case Holding::NoLocks:
        case Holding::Refused: break;
    }
    if (m_folderLocked) return std::nullopt;
    m_state = State::NotHeld;
    return WriteFailure{WriteProblem::FolderNotHeld, m_where};
}

bool DataFolder::MakeAnew() {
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
        case Holding::NoLocks: m_state = State::Unlocked; break;
        case Holding::InUse: m_state = State::InUse; return false;
        case Holding::Refused: m_state = State::NotHeld; return false;
    }
    Log::Warning("DataFolder:: BeforeWrite - {0} is made anew", m_path);
    m_where = m_path;
    m_watch.FolderMadeAnew(m_path);
    return true;
}

void DataFolder::Keep(const std::vector<DamagedCopy>& untold) {
    // An earlier start's news that may not be read is not written over; and a folder that is not held is not written.
    if (m_newsLeft || (m_state != State::Held && m_state != State::Unlocked)) return;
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
