#include "platform/desktop/LockRecord.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Format.h"

namespace solvarra {
namespace {

/// The first line, which names the form of what follows: a later form has a number of its own.
constexpr std::string_view kFirstLine = "solvarra folder holder 1";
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

/// What the system says of a process: its state and when it started, from the fields after its name.
struct ProcessSeen {
    char state = 0;
    std::uint64_t started = 0;
};

std::optional<ProcessSeen> SeeProcess(pid_t process) {
    const std::optional<std::string> stat = ReadFile(Format("/proc/{0}/stat", process));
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

}  // namespace

std::int64_t Holder::SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<Holder> Holder::Of(pid_t process, const FileIdentity& folder) {
    utsname names{};
    std::optional<std::string> boot = ReadFile("/proc/sys/kernel/random/boot_id");
    const std::optional<ProcessSeen> seen = SeeProcess(process);
    if (::uname(&names) != 0 || !boot || !seen) return std::nullopt;
    while (!boot->empty() && boot->back() == '\n') boot->pop_back();
    Holder holder{names.nodename, *boot, process, seen->started, folder, SecondsNow()};
    if (!IsWord(holder.host) || !IsWord(holder.boot)) return std::nullopt;
    return holder;
}

std::optional<Holder> Holder::Read(std::string_view text) {
    if (text.size() > kMostBytes) return std::nullopt;
    const std::vector<std::string_view> lines = LinesOf(text);
    if (lines.size() != 7 || lines[0] != kFirstLine) return std::nullopt;
    const std::optional<std::string_view> host = ValueOf(lines[1], "host");
    const std::optional<std::string_view> boot = ValueOf(lines[2], "boot");
    const std::optional<std::string_view> process = ValueOf(lines[3], "process");
    const std::optional<std::string_view> started = ValueOf(lines[4], "started");
    const std::optional<std::string_view> folder = ValueOf(lines[5], "folder");
    const std::optional<std::string_view> written = ValueOf(lines[6], "written");
    if (!host || !boot || !process || !started || !folder || !written || !IsWord(*host) || !IsWord(*boot)) {
        return std::nullopt;
    }
    const std::size_t blank = folder->find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto pid = NumberIn<pid_t>(*process);
    const auto start = NumberIn<std::uint64_t>(*started);
    const auto device = NumberIn<dev_t>(folder->substr(0, blank));
    const auto number = NumberIn<ino_t>(folder->substr(blank + 1));
    const auto when = NumberIn<std::int64_t>(*written);
    if (!pid || *pid <= 0 || !start || !device || !number || !when) return std::nullopt;
    return Holder{std::string(*host), std::string(*boot), *pid, *start, {*device, *number}, *when};
}

std::string Holder::Text() const {
    return Format("{0}\nhost {1}\nboot {2}\nprocess {3}\nstarted {4}\nfolder {5} {6}\nwritten {7}\n", kFirstLine, host,
                  boot, process, started, folder.device, folder.number, written);
}

bool Holder::IsSameGame(const Holder& other) const {
    return host == other.host && boot == other.boot && process == other.process && started == other.started;
}

bool Holder::IsRunning(const Holder& self) const {
    if (boot == self.boot) {
        if (process == self.process && started == self.started) return false;
        // The same disk seen the same way, but another folder: the player's copy of one that a game still holds.
        if (folder.device == self.folder.device && folder.number != self.folder.number) return false;
        const std::optional<ProcessSeen> seen = SeeProcess(process);
        // One that has ended but is not yet waited for holds nothing any more.
        return seen && seen->started == started && seen->state != 'Z' && seen->state != 'X';
    }
    // This computer before it was last started.
    if (host == self.host) return false;
    const std::int64_t now = SecondsNow();
    const std::int64_t fresh = kFresh.count();
    // A record from well ahead of this computer's clock is no surer than an old one.
    return written > now - fresh && written < now + fresh;
}

}  // namespace solvarra
