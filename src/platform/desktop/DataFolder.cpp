#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/desktop/FileStore.h"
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

}  // namespace

DataFolder::DataFolder(std::string path, StoreWatch& watch) : m_path(std::move(path)), m_watch(watch) {
    if (m_path.empty()) {
        m_watch.FoundDamaged({StoreKind::Game, "", StoreNewsKind::NoFolder});
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);
    std::string why;
    switch (Hold(why)) {
        case Holding::Held: break;
        case Holding::InUse: m_watch.FoundFolderInUse(m_path); return;
        case Holding::NoLocks:
            // Nothing on this file system can be locked, so no other game can hold the folder either.
            Log::Warning("DataFolder:: DataFolder - {0} cannot be locked ({1}); the game is saved all the same", m_path,
                         why);
            m_usable = true;
            return;
        case Holding::NoFolder:
            // Something else at the path, such as a file or a pipe, or a folder that cannot be made: named, so that
            // the player can see what stands there.
            Log::Warning("DataFolder:: DataFolder - {0} cannot be made: {1}", m_path, why);
            m_watch.FoundDamaged({StoreKind::Game, m_path, StoreNewsKind::NoFolder});
            return;
        case Holding::Refused:
            // Saving unheld could lose the days of another game, so nothing is saved, and the start says so.
            Log::Warning("DataFolder:: DataFolder - cannot hold {0}: {1}", m_path, why);
            m_unsaved = std::make_unique<KeyValueStore>(&m_watch);
            m_watch.NotWritten(*m_unsaved, {WriteProblem::FolderNotWritable, m_path});
            return;
    }
    m_usable = true;
    RemoveTemporaries(m_path, IsOwnFile);
    ReadNews();
    m_watch.SetKeeper(this);
}

DataFolder::~DataFolder() {
    m_watch.SetKeeper(nullptr);
    Close();
}

DataFolder::Holding DataFolder::Hold(std::string& why) {
    // A lock on the folder itself: nothing put into it, taken out or renamed in it can undo that.
    m_lock = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        why = std::strerror(errno);
        return Holding::NoFolder;
    }
    Holding folder = Holding::Refused;
    why = std::strerror(errno);
    if (m_lock >= 0) {
        folder = LockNow(m_lock, why);
        if (folder == Holding::Held) return folder;
        Close();
        if (folder == Holding::InUse) return folder;
    }
    // A network home may lock only files that it may write to, and a folder that may not be listed cannot be opened.
    std::string fileWhy;
    const Holding file = HoldLockFile(fileWhy);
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
    const std::string path = Format("{0}/{1}", m_path, kLockFile);
    // Whatever is found at the name, nothing waits on it and no link is followed.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // The file at the name can change while it is opened and locked: then the new one is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_lock = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
        // A folder that cannot be written may still hold the lock file of an earlier start.
        if (m_lock < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            m_lock = ::open(path.c_str(), O_RDONLY | kFlags);
        }
        if (m_lock < 0) {
            why = std::strerror(errno);
            return Holding::Refused;
        }
        struct stat held {};
        const bool known = ::fstat(m_lock, &held) == 0;
        if (!known || !S_ISREG(held.st_mode)) {
            why = known ? "not a file" : std::strerror(errno);
            Close();
            return Holding::Refused;
        }
        if (const Holding holding = LockNow(m_lock, why); holding != Holding::Held) {
            Close();
            return holding;
        }
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            return Holding::Held;
        }
        Close();
    }
    why = "replaced whenever it was locked";
    return Holding::Refused;
}

void DataFolder::Close() {
    if (m_lock >= 0) ::close(m_lock);
    m_lock = -1;
}

std::unique_ptr<KeyValueStore> DataFolder::OpenStore(StoreKind kind) {
    if (!m_usable) return std::make_unique<KeyValueStore>(&m_watch, kind);
    return std::make_unique<FileStore>(Format("{0}/{1}", m_path, Find(&KindOfStore::kind, kind)->file), &m_watch, kind);
}

std::string DataFolder::NewsPath() const {
    return Format("{0}/{1}", m_path, kNewsFile);
}

void DataFolder::Keep(const std::vector<DamagedCopy>& untold) {
    // The rest is found again at each start.
    json kept = json::array();
    for (const DamagedCopy& copy : untold) {
        if (copy.news == StoreNewsKind::Damaged) kept.push_back({{"kind", NameOf(copy.kind)}, {"path", copy.path}});
    }
    if (kept.empty()) {
        std::error_code ignored;
        std::filesystem::remove(NewsPath(), ignored);
        return;
    }
    ReplaceFile(NewsPath(), kept.dump(1, ' ', false, json::error_handler_t::replace) + '\n');
}

void DataFolder::ReadNews() {
    // The game writes no links there.
    const FileRead read = ReadPlainFile(NewsPath(), kMostNewsBytes, false);
    if (read.outcome == ReadOutcome::Absent) return;
    if (read.outcome == ReadOutcome::Failed) {
        // It waits for a later start.
        Log::Warning("DataFolder:: ReadNews - {0} cannot be read now: {1}", NewsPath(), std::strerror(read.error));
        return;
    }
    if (read.outcome == ReadOutcome::Read) {
        try {
            std::vector<DamagedCopy> news;
            for (const json& entry : json::parse(read.content)) {
                const std::optional<StoreKind> kind = KindNamed(entry.at("kind").get<std::string>());
                if (kind) news.push_back({*kind, entry.at("path").get<std::string>()});
            }
            for (DamagedCopy& copy : news) m_watch.FoundDamaged(std::move(copy));
            return;
        } catch (const std::exception&) {
        }
    }
    // Whatever it held is lost; the damaged copies themselves are still there.
    Log::Warning("DataFolder:: ReadNews - {0} cannot be read", NewsPath());
    std::error_code ignored;
    std::filesystem::remove(NewsPath(), ignored);
}

}  // namespace solvarra
