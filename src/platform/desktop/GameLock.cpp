#include "platform/desktop/GameLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/desktop/SafeFile.h"

namespace solvarra {
namespace {

using Verdict = RecordJudge::Verdict;
using std::chrono::nanoseconds;

/// The first line, which names the form of what follows: a later form has a number of its own. The first form named
/// no processes.
constexpr std::string_view kFirstLine = "solvarra folder holder 2";
constexpr std::string_view kFirstFormLine = "solvarra folder holder 1";
constexpr std::size_t kMostBytes = 1024;

/// A number as the record writes it: decimal digits, without a leading zero.
template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A name of one word in plain letters, as hosts and boots are named.
bool IsWord(std::string_view text) {
    return !text.empty() && text.size() <= 255 && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7f; });
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return {};
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

/// The value of a line that names `key`.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    if (!line.starts_with(key) || line.size() <= key.size() + 1 || line[key.size()] != ' ') return std::nullopt;
    return line.substr(key.size() + 1);
}

/// What the system tells of itself and its processes: never a file of the player's, and read as the system gives it.
std::optional<std::string> ReadSystemFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return text;
}

/// The two numbers of a file's identity, as the record writes them.
std::optional<FileIdentity> IdentityIn(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto device = NumberIn<dev_t>(text.substr(0, blank));
    const auto number = NumberIn<ino_t>(text.substr(blank + 1));
    if (!device || !number) return std::nullopt;
    return FileIdentity{*device, *number};
}

/// The processes that one is among: each container may have its own.
std::optional<FileIdentity> ProcessesOf(pid_t process) {
    struct stat status {};
    if (::stat(Format("/proc/{0}/ns/pid", process).c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

/// When the file system last wrote what the descriptor, or the name in it, stands for, as the file system itself says
/// now.
std::optional<nanoseconds> WrittenAt(int folder, const char* name, int flags) {
    const std::optional<struct statx> status = StatusNow(folder, name, flags, STATX_MTIME);
    if (!status || (status->stx_mask & STATX_MTIME) == 0) return std::nullopt;
    return TimeOf(status->stx_mtime);
}

/// How long ago the lock file was last written, in the folder's own clock: the time that its file system stamps on a
/// file written there now, against the one it stamped on the lock file. A second computer's clock need not agree with
/// this one's, and a network home stamps its files by its own.
std::optional<nanoseconds> AgeOfLockFile(const OpenFolder& folder) {
    const std::string name(GameLock::kName);
    const std::optional<nanoseconds> written = WrittenAt(folder.Number(), name.c_str(), AT_SYMLINK_NOFOLLOW);
    if (!written) return std::nullopt;
    std::string temporary;
    const Descriptor stamp = MakeTemporary(folder, name, temporary);
    if (!stamp.IsOpen()) return std::nullopt;
    const bool stamped = WriteAll(stamp.Number(), "\n");
    const std::optional<nanoseconds> now = stamped ? WrittenAt(stamp.Number(), "", AT_EMPTY_PATH) : std::nullopt;
    folder.Remove(temporary);
    if (!now) return std::nullopt;
    return *now - *written;
}

nanoseconds Uptime() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

/// Which file a descriptor, or the name in it, stands for, as the file system itself says now, and whether it is a
/// plain file.
std::optional<std::pair<FileIdentity, bool>> IdentityNow(int folder, const char* name, int flags) {
    const std::optional<struct statx> status = StatusNow(folder, name, flags, STATX_TYPE | STATX_INO);
    if (!status) return std::nullopt;
    return std::pair{IdentityOf(*status), S_ISREG(status->stx_mode)};
}

/// What stands at the lock file's name.
struct AtName {
    /// The errno where what stands there could not be told.
    int error = 0;
    FileIdentity identity;
    bool plain = false;
    /// As much of it as a record may take, and a byte more.
    std::string content;
    /// The errno where it could not be read.
    int unread = 0;
};

/// Reads as much of the file as a record may take, and a byte more, from its start: the errno where it cannot.
int ReadRecordFrom(int file, std::string& content) {
    content.assign(kMostBytes + 1, '\0');
    std::size_t got = 0;
    while (got < content.size()) {
        const ssize_t taken = ::pread(file, content.data() + got, content.size() - got, static_cast<off_t>(got));
        if (taken < 0 && errno == EINTR) continue;
        if (taken < 0) return errno;
        if (taken == 0) break;
        got += static_cast<std::size_t>(taken);
    }
    content.resize(got);
    return 0;
}

/// The file at the name, read from a descriptor opened anew, since a view may keep what it read through a file held
/// open; where it cannot be opened again, through `held`, which it stands for.
AtName ReadAtName(const OpenFolder& folder, int held) {
    const std::string name(GameLock::kName);
    const auto found = IdentityNow(folder.Number(), name.c_str(), AT_SYMLINK_NOFOLLOW);
    if (!found) return {errno};
    AtName named{0, found->first, found->second};
    if (!named.plain) return named;
    const Descriptor file(::openat(folder.Number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const auto opened = file.IsOpen() ? IdentityNow(file.Number(), "", AT_EMPTY_PATH) : std::nullopt;
    if (opened && opened->first == named.identity) {
        named.unread = ReadRecordFrom(file.Number(), named.content);
    } else if (const auto through = held >= 0 ? IdentityNow(held, "", AT_EMPTY_PATH) : std::nullopt;
               through && through->first == named.identity) {
        named.unread = ReadRecordFrom(held, named.content);
    } else {
        named.unread = file.IsOpen() ? ESTALE : errno;
    }
    return named;
}

/// Nothing stands at the name.
bool IsAbsent(int error) {
    return error == ENOENT || error == ENOTDIR;
}

/// What an open of the name that failed with that errno leaves to be replaced: a link, a folder, a socket, or a file
/// that this account may not write.
bool IsReplaceable(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO || error == EACCES || error == EPERM || error == ETXTBSY;
}

}  // namespace

std::optional<ProcessSeen> ProcessSeen::Of(pid_t process) {
    const std::optional<std::string> stat = ReadSystemFile(Format("/proc/{0}/stat", process));
    if (!stat) return std::nullopt;
    // The name, in brackets, may hold any character, brackets and blanks too.
    const std::size_t nameEnd = stat->rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::vector<std::string_view> fields;
    std::string_view rest = std::string_view(*stat).substr(nameEnd + 1);
    while (!rest.empty()) {
        const std::size_t start = rest.find_first_not_of(" \n");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const std::size_t end = std::min(rest.find_first_of(" \n"), rest.size());
        fields.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    // The state is the third field, the start the twenty-second.
    constexpr std::size_t kState = 0;
    constexpr std::size_t kStart = 22 - 3;
    if (fields.size() <= kStart || fields[kState].size() != 1) return std::nullopt;
    const std::optional<std::uint64_t> started = NumberIn<std::uint64_t>(fields[kStart]);
    if (!started) return std::nullopt;
    return ProcessSeen{fields[kState][0], *started};
}

std::int64_t Holder::SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<Holder> Holder::Of(pid_t process, const FileIdentity& folder) {
    utsname names{};
    std::optional<std::string> boot = ReadSystemFile("/proc/sys/kernel/random/boot_id");
    const std::optional<ProcessSeen> seen = ProcessSeen::Of(process);
    const std::optional<FileIdentity> processes = ProcessesOf(process);
    if (::uname(&names) != 0 || !boot || !seen || !processes) return std::nullopt;
    while (!boot->empty() && boot->back() == '\n') boot->pop_back();
    Holder holder{names.nodename, *boot, *processes, process, seen->started, folder, SecondsNow()};
    if (!IsWord(holder.host) || !IsWord(holder.boot)) return std::nullopt;
    return holder;
}

std::optional<Holder> Holder::Read(std::string_view text) {
    if (text.size() > kMostBytes) return std::nullopt;
    std::vector<std::string_view> lines = LinesOf(text);
    if (lines.empty()) return std::nullopt;
    // The first form, which an older game still writes, names no processes: a line of nothing in its place.
    const bool firstForm = lines[0] == kFirstFormLine && lines.size() == 7;
    if (firstForm) lines.insert(lines.begin() + 3, std::string_view());
    if ((lines[0] != kFirstLine && !firstForm) || lines.size() != 8) return std::nullopt;
    const std::optional<std::string_view> host = ValueOf(lines[1], "host");
    const std::optional<std::string_view> boot = ValueOf(lines[2], "boot");
    const std::optional<std::string_view> processes = firstForm ? std::optional("") : ValueOf(lines[3], "processes");
    const std::optional<std::string_view> process = ValueOf(lines[4], "process");
    const std::optional<std::string_view> started = ValueOf(lines[5], "started");
    const std::optional<std::string_view> folder = ValueOf(lines[6], "folder");
    const std::optional<std::string_view> written = ValueOf(lines[7], "written");
    if (!host || !boot || !processes || !process || !started || !folder || !written || !IsWord(*host) ||
        !IsWord(*boot)) {
        return std::nullopt;
    }
    const std::optional<FileIdentity> among = firstForm ? std::optional(FileIdentity{}) : IdentityIn(*processes);
    const std::optional<FileIdentity> in = IdentityIn(*folder);
    const auto pid = NumberIn<pid_t>(*process);
    const auto start = NumberIn<std::uint64_t>(*started);
    const auto when = NumberIn<std::int64_t>(*written);
    if (!among || !in || !pid || *pid <= 0 || !start || !when) return std::nullopt;
    return Holder{std::string(*host), std::string(*boot), *among, *pid, *start, *in, *when};
}

std::string Holder::Text() const {
    return Format("{0}\nhost {1}\nboot {2}\nprocesses {3} {4}\nprocess {5}\nstarted {6}\nfolder {7} {8}\nwritten {9}\n",
                  kFirstLine, host, boot, processes.device, processes.number, process, started, folder.device,
                  folder.number, written);
}

bool Holder::IsSameGame(const Holder& other) const {
    // A computer may be given another name while the game runs.
    return boot == other.boot && processes == other.processes && process == other.process && started == other.started;
}

Verdict RecordJudge::Judge(const Holder& record) const {
    if (record.IsSameGame(self)) return Verdict::Own;
    const auto byAge = [](std::optional<nanoseconds> age) {
        if (!age) return Verdict::Unknown;
        // One stamped well after the folder's now is no surer than an old one.
        return std::chrono::abs(*age) < Holder::kFresh ? Verdict::Running : Verdict::Ended;
    };
    if (record.boot == self.boot) {
        // The same disk seen the same way, but another folder: the player's copy of one that a game still holds.
        if (record.folder.device == self.folder.device && record.folder.number != self.folder.number) {
            return Verdict::Ended;
        }
        // In another container, its number names another process, or none. An older game named no processes: it
        // runs among this game's, as the games of its time did.
        if (record.processes != FileIdentity{} && record.processes != self.processes) return byAge(age());
        const std::optional<ProcessSeen> seen = process(record.process);
        // One that has ended but is not yet waited for holds nothing any more.
        const bool runs = seen && seen->started == record.started && seen->state != 'Z' && seen->state != 'X';
        return runs ? Verdict::Running : Verdict::Ended;
    }
    const std::optional<nanoseconds> old = age();
    // This computer before it was last started; a record written since is another computer's of the same name.
    if (record.host == self.host && old && *old > uptime) return Verdict::Ended;
    return byAge(old);
}

RecordJudge RecordJudge::In(const Holder& self, const OpenFolder& folder) {
    return {self, Uptime(), [&folder] { return AgeOfLockFile(folder); }, ProcessSeen::Of};
}

GameLock::Lock GameLock::LockNow(int file, std::string& why) {
    while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        why = std::strerror(errno);
        if (errno == EWOULDBLOCK) return Lock::Busy;
        if (errno == ENOLCK || errno == EOPNOTSUPP) return Lock::NoLocks;
        return Lock::Refused;
    }
    return Lock::Taken;
}

GameLock::Taken GameLock::Take(const OpenFolder& folder, const FileIdentity& found, std::string& why, int& error) {
    Close();
    error = 0;
    m_self = Holder::Self(found);
    if (!m_self) {
        why = "the system cannot tell this game's process";
        return Taken::NotHeld;
    }
    const Taken taken = TakeName(folder, why, error);
    // Where the record cannot be written, what is locked stays locked: it keeps a later start out meanwhile.
    if (taken == Taken::InUse) Close();
    return taken;
}

GameLock::Taken GameLock::TakeName(const OpenFolder& folder, std::string& why, int& error) {
    const std::string name(kName);
    // The file at the name can change while it is opened and locked: then the new one is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Close();
        m_file = Descriptor(
            ::openat(folder.Number(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        const int opened = m_file.IsOpen() ? 0 : errno;
        struct stat held {};
        if (m_file.IsOpen() && ::fstat(m_file.Number(), &held) == 0 && S_ISREG(held.st_mode)) {
            switch (LockNow(m_file.Number(), why)) {
                case Lock::Taken: m_locked = true; break;
                case Lock::NoLocks: break;
                case Lock::Busy: return Taken::InUse;
                case Lock::Refused: return Taken::NotHeld;
            }
            const AtName named = ReadAtName(folder, m_file.Number());
            const auto self = IdentityNow(m_file.Number(), "", AT_EMPTY_PATH);
            if (named.error != 0 || !self || named.identity != self->first) continue;
            // A record that cannot be read this time is none.
            if (const std::optional<Taken> refused = RefusalOf(named.content, folder, why)) return *refused;
            if (!Write()) {
                error = errno;
                why = std::strerror(error);
                return Taken::NotHeld;
            }
            return Taken::Held;
        }
        if (opened != 0 && !IsReplaceable(opened)) {
            why = std::strerror(opened);
            return Taken::NotHeld;
        }
        // A pipe, a link, a folder, or a file that this account may not write: no lock file that a game holds.
        return Replace(folder, why, error);
    }
    why = "replaced whenever it was locked";
    return Taken::NotHeld;
}

std::optional<GameLock::Taken> GameLock::RefusalOf(std::string_view content, const OpenFolder& folder,
                                                   std::string& why) const {
    const std::optional<Holder> record = Holder::Read(content);
    if (!record) return std::nullopt;
    switch (RecordJudge::In(*m_self, folder).Judge(*record)) {
        case Verdict::Own:
        case Verdict::Ended: return std::nullopt;
        case Verdict::Running: why = "it names another game that runs"; return Taken::InUse;
        case Verdict::Unknown: why = "the age of another game's record in it cannot be told"; return Taken::NotHeld;
    }
    return std::nullopt;
}

GameLock::Taken GameLock::Replace(const OpenFolder& folder, std::string& why, int& error) {
    const std::string name(kName);
    Close();
    // A file that this account may only read may still be held by a game that may write it: it is locked, and its
    // record judged, first.
    const Descriptor old(::openat(folder.Number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (old.IsOpen() && ::fstat(old.Number(), &status) == 0 && S_ISREG(status.st_mode)) {
        switch (LockNow(old.Number(), why)) {
            case Lock::Taken:
            case Lock::NoLocks: break;
            case Lock::Busy: return Taken::InUse;
            case Lock::Refused: return Taken::NotHeld;
        }
        const std::string content = ReadAtName(folder, old.Number()).content;
        if (const std::optional<Taken> refused = RefusalOf(content, folder, why)) return *refused;
    }
    // A folder at the name is set aside as a damaged store is, and kept.
    if (const std::optional<FoundFile> found = folder.Look(name); found && found->folder) {
        for (int number = 1; number < 1000; ++number) {
            const std::string aside = Format("{0}.damaged-{1}", name, number);
            const int renamed = folder.Rename(name, aside, false);
            if (renamed == 0) {
                Log::Warning("GameLock:: Take - {0}/{1} is a folder, and is set aside as {2}", folder.Where(), name,
                             aside);
            }
            if (renamed != EEXIST) break;
        }
    }
    std::string temporary;
    m_file = MakeTemporary(folder, name, temporary);
    const auto fail = [&](int failed) {
        error = failed;
        why = std::strerror(failed);
        Close();
        folder.Remove(temporary);
        return Taken::NotHeld;
    };
    if (!m_file.IsOpen()) {
        error = errno;
        why = std::strerror(error);
        return Taken::NotHeld;
    }
    switch (LockNow(m_file.Number(), why)) {
        case Lock::Taken: m_locked = true; break;
        case Lock::NoLocks: break;
        case Lock::Busy:
        case Lock::Refused: return fail(errno);
    }
    if (!Write()) return fail(errno);
    if (const int renamed = folder.Rename(temporary, name); renamed != 0) return fail(renamed);
    return Taken::Held;
}

GameLock::Found GameLock::Look(const OpenFolder& folder) const {
    if (!m_self) return Found::Moved;
    const AtName named = ReadAtName(folder, m_file.Number());
    if (named.error != 0) return IsAbsent(named.error) ? Found::Moved : Found::Unreadable;
    // Once let go, as when the folder is found again, only the record tells.
    if (m_file.IsOpen()) {
        const auto held = IdentityNow(m_file.Number(), "", AT_EMPTY_PATH);
        if (!held) return Found::Unreadable;
        if (named.identity != held->first) return Found::Moved;
    }
    if (!named.plain) return Found::Moved;
    if (named.unread != 0) return Found::Unreadable;
    const std::optional<Holder> record = Holder::Read(named.content);
    if (!record) return Found::Used;
    switch (RecordJudge::In(*m_self, folder).Judge(*record)) {
        case Verdict::Own: return Found::Own;
        case Verdict::Running: return Found::Running;
        case Verdict::Ended:
        case Verdict::Unknown: break;
    }
    return Found::Used;
}

bool GameLock::Write() {
    if (!m_self || !m_file.IsOpen()) {
        errno = EBADF;
        return false;
    }
    // Where it cannot be written, it is tried again at the next refresh, not at once.
    m_written = std::chrono::steady_clock::now();
    m_self->written = Holder::SecondsNow();
    const std::string text = m_self->Text();
    return ::lseek(m_file.Number(), 0, SEEK_SET) == 0 && WriteAll(m_file.Number(), text) &&
           ::ftruncate(m_file.Number(), static_cast<off_t>(text.size())) == 0;
}

bool GameLock::IsDue() const {
    return m_file.IsOpen() && std::chrono::steady_clock::now() - m_written >= Holder::kRefresh;
}

void GameLock::Empty(const OpenFolder& folder) {
    if (Look(folder) == Found::Own) (void)::ftruncate(m_file.Number(), 0);
}

void GameLock::Close() {
    m_file.Close();
    m_locked = false;
}

}  // namespace solvarra
