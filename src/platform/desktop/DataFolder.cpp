#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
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
#include "platform/desktop/SafeFile.h"

namespace solvarra {
namespace {

using nlohmann::json;

constexpr std::string_view kLockFile = "game.lock";
constexpr std::string_view kNewsFile = "untold.json";
constexpr std::size_t kMostNewsBytes = std::size_t{64} << 10;

constexpr std::pair<StoreKind, std::string_view> kKindNames[] = {
    {StoreKind::Game, "game"}, {StoreKind::Backup, "backup"}, {StoreKind::Records, "records"}};

std::string_view NameOf(StoreKind kind) {
    for (const auto& [known, name] : kKindNames) {
        if (known == kind) return name;
    }
    return {};
}

std::optional<StoreKind> KindNamed(std::string_view name) {
    for (const auto& [kind, known] : kKindNames) {
        if (known == name) return kind;
    }
    return std::nullopt;
}

}  // namespace

DataFolder::DataFolder(std::string path, StoreWatch& watch) : m_path(std::move(path)), m_watch(watch) {
    if (m_path.empty()) {
        m_watch.FoundDamaged({StoreKind::Game, "", StoreNewsKind::NoFolder});
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);
    const std::string lock = Format("{0}/{1}", m_path, kLockFile);
    m_lock = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder that cannot be written may still hold the lock file of an earlier start.
    if (m_lock < 0) m_lock = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (m_lock < 0) {
        // Its saves will fail and say so; no other game can hold it either.
        Log::Warning("DataFolder:: DataFolder - cannot lock {0}: {1}", m_path, std::strerror(errno));
        m_usable = true;
        return;
    }
    while (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            m_watch.FoundFolderInUse(m_path);
        } else {
            Log::Warning("DataFolder:: DataFolder - cannot lock {0}: {1}", m_path, std::strerror(errno));
            m_usable = true;
        }
        return;
    }
    m_usable = true;
    RemoveTemporaries(m_path);
    ReadNews();
    m_watch.SetKeeper(this);
}

DataFolder::~DataFolder() {
    m_watch.SetKeeper(nullptr);
    if (m_lock >= 0) ::close(m_lock);
}

std::unique_ptr<KeyValueStore> DataFolder::OpenStore(std::string_view fileName, StoreKind kind) {
    if (!m_usable) return std::make_unique<KeyValueStore>(&m_watch, kind);
    return std::make_unique<FileStore>(Format("{0}/{1}", m_path, fileName), &m_watch, kind);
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
