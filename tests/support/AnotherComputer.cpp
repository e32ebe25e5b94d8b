/*
 * Runs games in processes of their own, if asked under another host name, boot id, uptime or
 * process numbering, and talks to them line by line over two pipes. RunOn sets up the name spaces
 * inside the child and then runs the body there. For PlayingGame the body is Play, a loop that
 * answers commands on a DesktopPlatform; for DrivenGame it replaces itself with the driver
 * program. In both, the test's side writes a command and waits for one line of answer, so commands
 * and answers must stay in step. NoGameUndidAnother judges a list of saves afterwards.
 */
#include "support/AnotherComputer.h"

#include "platform/desktop/DesktopPlatform.h"
#include "support/Child.h"

#include <fcntl.h>
#include <glob.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Weak.h"
#include "platform/Clock.h"
#include "platform/desktop/SafeFile.h"

namespace solvarra {
namespace {

/// How a process ends that could not be put on its computer, which no game's end reaches.
constexpr int kCannotBe = 249;
/// How long a game may take to answer, far above what any answer takes.
constexpr int kPatienceMs = 30'000;

/// The next line, without its end; none at the end, or where nothing comes within the patience.
std::optional<std::string> ReadLine(int file, int patienceMs = -1) {
    // Reads byte by byte, so nothing behind the line break is taken from the pipe and lost to the
    // next call. The patience counts anew for each byte, and -1 waits without end. A last line
    // that lacks its line break is given up.
    std::string line;
    for (;;) {
        pollfd waiting{file, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, patienceMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char next = 0;
        const ssize_t read = ::read(file, &next, 1);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;
        if (next == '\n') return line;
        line += next;
    }
}

bool WriteFileAt(const std::string& path, const std::string& text) {
    // Does not create the file: it has to exist, as those in /proc do.
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool written = WriteAll(file, text);
    ::close(file);
    return written;
}

/// What the process sees as the system's boot id, from a file of its own that only it sees.
bool BindBoot(const std::string& boot) {
    char path[] = "/tmp/solvarra-boot-XXXXXX";
    const int file = ::mkstemp(path);
    if (file < 0) return false;
    const bool written = WriteAll(file, boot + "\n");
    ::close(file);
    // The mount keeps the file alive, so its name in /tmp can go at once, whether or not the mount
    // worked.
    const bool bound =
        written && ::mount(path, "/proc/sys/kernel/random/boot_id", nullptr, MS_BIND | MS_RDONLY, nullptr) == 0;
    ::unlink(path);
    return bound;
}

bool BecomePlayer() {
    // The order matters: once the user is changed, the process may no longer change its groups. A
    // process that is not root stays who it is, and that counts as success.
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0);
}

/// Runs `body` on that computer, as the player where asked, and answers how it ended. The process that calls it is
/// changed for good: it is a child's.
int RunOn(const Computer& computer, bool asPlayer, const std::function<int()>& body) {
    if (!computer.host.empty() || !computer.boot.empty() || computer.ownProcesses) {
        // Mounts of its own, which leave this computer's as they are.
        if (::unshare(CLONE_NEWNS | CLONE_NEWUTS) != 0) return kCannotBe;
        // Without this, mounts made below could spread to the name space that this one was copied
        // from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kCannotBe;
    }
    if (!computer.host.empty() && ::sethostname(computer.host.data(), computer.host.size()) != 0) return kCannotBe;
    // Runs either in this process or in the fork below. It becomes the player last, because
    // mounting needs root's rights.
    const auto inside = [&] {
        // Its own /proc first, since that hides whatever is bound below it.
        if (computer.ownProcesses && ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) {
            return kCannotBe;
        }
        if (!computer.boot.empty() && !BindBoot(computer.boot)) return kCannotBe;
        if (asPlayer && !BecomePlayer()) return kCannotBe;
        return body();
    };
    int spaces = 0;
    // Time and process numbers need a further process: unshare leaves the caller in its old name
    // spaces and puts only its later children into the new ones.
    if (computer.upLonger.count() != 0) spaces |= CLONE_NEWTIME;
    if (computer.ownProcesses) spaces |= CLONE_NEWPID;
    if (spaces == 0) return inside();
    // These name spaces are those of the children made after them.
    if (::unshare(spaces) != 0) return kCannotBe;
    // The offsets can be written only while no process is in the new time name space, so this
    // comes before the fork. For 3600 seconds the lines are "monotonic 3600 0" and "boottime 3600
    // 0".
    if (computer.upLonger.count() != 0) {
        const long long ahead = computer.upLonger.count();
        if (!WriteFileAt("/proc/self/timens_offsets", Format("monotonic {0} 0\nboottime {0} 0\n", ahead))) {
            return kCannotBe;
        }
    }
    const pid_t game = ::fork();
    if (game < 0) return kCannotBe;
    // Leaves by _exit, so the copy does not run the exit handlers or flush the buffers that it
    // inherited from its parent.
    if (game == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::_exit(inside());
    }
    int status = 0;
    while (::waitpid(game, &status, 0) < 0 && errno == EINTR) {
    }
    // A game killed by SIGKILL, signal 9, comes out as 128 + 9 = 137. Signals end at 64, so no
    // such sum reaches kCannotBe.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Plays on the folder, saving whenever `from` says so, and answers on `to`.
int Play(const std::string& folder, int from, int to) {
    // The owner, the list and the clock are declared before the game, so they outlive it and its
    // listener.
    struct Owner : Tracked {
    } const owner;
    std::vector<WriteProblem> told;
    ManualClock clock;
    DesktopPlatform game({folder, 1, "English", &clock});
    game.Watch().SetListener(
        {.onFailing = {&owner, [&](const WriteFailure& failure) { told.push_back(failure.problem); }}});
    // This first line goes out unasked; PlayingGame's constructor waits for it to learn whether
    // the folder was free.
    if (!WriteAll(to, game.Watch().FolderInUse() ? "out\n" : "in\n")) return EXIT_FAILURE;
    // Only "quit" ends in success. An end of the commands, or an answer that cannot be written,
    // ends in failure, so Quits can tell them apart.
    while (const std::optional<std::string> line = ReadLine(from)) {
        std::string answer = "done";
        if (line->starts_with("save ")) {
            // "save " has five characters, so "save 12" stores "12".
            game.Store().Set("SaveData", line->substr(5));
            answer = game.Store().Flush() ? "saved" : "not saved";
        } else if (*line == "steps") {
            game.Update();
        } else if (*line == "told") {
            // The problems go as numbers with a space after each, such as "0 2 ". The list is not
            // emptied, so every "told" answers with all failures since the start.
            answer.clear();
            for (const WriteProblem problem : told) answer += Format("{0} ", static_cast<int>(problem));
        } else if (*line == "quit") {
            return EXIT_SUCCESS;
        }
        if (!WriteAll(to, answer + "\n")) return EXIT_FAILURE;
    }
    return EXIT_FAILURE;
}

// Both pipes are seen from the test: commands go through `to`, answers come through `from`.
// O_CLOEXEC keeps these descriptors out of a program started by exec; only copies made by dup2
// stay open there.
struct Pipes {
    int to[2] = {-1, -1};
    int from[2] = {-1, -1};
    bool Open() { return ::pipe2(to, O_CLOEXEC) == 0 && ::pipe2(from, O_CLOEXEC) == 0; }
};

}  // namespace

std::string WhatItLacksFor(const Computer& computer) {
    if (::geteuid() != 0) return "only root can show a process another computer";
    // Tried out in a child with a body that does nothing, because RunOn changes its process for
    // good.
    const ChildEnd end =
        RunChild([&] { return RunOn(computer, false, [] { return 0; }); }, {.limit = std::chrono::seconds(10)});
    return end == ChildEnd::Exit(0) ? "" : "this machine cannot give a process name spaces of its own";
}

PlayingGame::PlayingGame(const std::string& folder, Options options) {
    Pipes pipes;
    // Where the pipes fail, no process is made and m_to stays -1: GotIn is false and each question
    // gets "no answer".
    if (!pipes.Open()) return;
    m_process = std::make_unique<Child>(
        [&] {
            return RunOn(options.computer, options.asPlayer, [&] { return Play(folder, pipes.to[0], pipes.from[1]); });
        },
        ChildOptions{.limit = std::chrono::seconds(0)});
    ::close(pipes.to[0]);
    ::close(pipes.from[1]);
    // This process has closed its copies of the game's ends. If it still held the writing end of
    // the answers, the death of a game would look like silence until the patience ran out, not
    // like the end of the pipe.
    m_to = pipes.to[1];
    m_from = pipes.from[0];
    // No line at all compares unequal to "in", so a game that died at its start did not get in
    // either.
    m_gotIn = ReadLine(m_from, kPatienceMs) == "in";
}

PlayingGame::~PlayingGame() {
    if (m_to >= 0) ::close(m_to);
    if (m_from >= 0) ::close(m_from);
}

std::string PlayingGame::Ask(const std::string& line) {
    if (m_to < 0 || !WriteAll(m_to, line + "\n")) return "no answer";
    return ReadLine(m_from, kPatienceMs).value_or("no answer");
}

pid_t PlayingGame::Process() const {
    // Where RunOn had to fork, this is the process that waits for the game, not the game itself.
    return m_process ? m_process->Process() : -1;
}

bool PlayingGame::Saves(const std::string& day) {
    // "not saved" and "no answer" both count as false.
    return Ask("save " + day) == "saved";
}

void PlayingGame::Steps() {
    Ask("steps");
}

std::vector<WriteProblem> PlayingGame::Told() {
    std::vector<WriteProblem> told;
    const std::string answer = Ask("told");
    for (const std::string_view number : Split(answer, ' ')) {
        // Pieces that are no number are passed over, so a game that gives no answer looks like one
        // that was told of no failure.
        if (const std::optional<int> problem = ParseInt(number)) told.push_back(static_cast<WriteProblem>(*problem));
    }
    return told;
}

bool PlayingGame::Quits() {
    if (!m_process) return false;
    // Play sends no answer to "quit", so this waits for the end of the process instead of for a
    // line.
    WriteAll(m_to, "quit\n");
    return m_process->Wait() == ChildEnd::Exit(0);
}

std::optional<std::string> DrivenGame::Program() {
    std::error_code error;
    // The path of the running test program, whose folder must also hold the driver. On an error
    // the path is empty and the name below would be relative to the working directory, hence the
    // check of `error` before it is used.
    const std::filesystem::path tests = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string program = (tests.parent_path() / "solvarra-drive").string();
    if (error || ::access(program.c_str(), X_OK) != 0) return std::nullopt;
    return program;
}

std::optional<std::string> DrivenGame::FakeTime() {
    glob_t found{};
    std::optional<std::string> library;
    // The wildcard stands for the folder named after the machine's architecture; the first match
    // is taken. The path is copied into the string before globfree releases the list.
    if (::glob("/usr/lib/*/faketime/libfaketime.so.1", 0, nullptr, &found) == 0 && found.gl_pathc > 0) {
        library = found.gl_pathv[0];
    }
    ::globfree(&found);
    return library;
}

DrivenGame::DrivenGame(const std::string& folder, Options options) {
    const std::optional<std::string> program = Program();
    std::optional<std::string> fakeTime = FakeTime();
    Pipes pipes;
    char errors[] = "/tmp/solvarra-drive-errors-XXXXXX";
    // A file without a name, which goes away with its last descriptor. Unlike a pipe it cannot
    // fill up and block the game, and Told can read it without waiting.
    m_errors = ::mkstemp(errors);
    if (m_errors < 0) return;
    ::unlink(errors);
    // From here on a missing program, pipe or clock library leaves m_process empty and m_to at -1,
    // so every question goes without an answer.
    if (!program || !pipes.Open()) return;
    const bool ownClock = options.clockAhead.count() != 0 || options.clockFaster != 1;
    if (ownClock) {
        if (!fakeTime) return;
        options.preload.push_back(*fakeTime);
    }
    m_process = std::make_unique<Child>(
        [&] {
            return RunOn(options.computer, false, [&] {
                ::dup2(pipes.to[0], STDIN_FILENO);
                ::dup2(pipes.from[1], STDOUT_FILENO);
                ::dup2(m_errors, STDERR_FILENO);
                ::unsetenv("DISPLAY");
                ::unsetenv("WAYLAND_DISPLAY");
                std::string preload;
                // Joined by colons and in the order given; the clock's library, where needed, was
                // put last.
                for (const std::string& library : options.preload) preload += (preload.empty() ? "" : ":") + library;
                if (!preload.empty()) ::setenv("LD_PRELOAD", preload.c_str(), 1);
                if (ownClock) {
                    // An hour ahead at double speed gives "+3600s x2", a minute behind at normal
                    // speed "-60s". A negative number brings its own sign.
                    const long long ahead = options.clockAhead.count();
                    const std::string faster = options.clockFaster != 1 ? Format(" x{0}", options.clockFaster) : "";
                    ::setenv("FAKETIME", Format("{0}{1}s{2}", ahead >= 0 ? "+" : "", ahead, faster).c_str(), 1);
                    // The times that the file system stamps on files are its own, as on another computer; and where
                    // the clock only stands elsewhere, the game's steady clock goes on as it does.
                    ::setenv("NO_FAKE_STAT", "1", 1);
                    if (options.clockFaster == 1) ::setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
                }
                // The sanitizers' runtime would refuse to come after the libraries loaded first.
                const char* sanitizers = std::getenv("ASAN_OPTIONS");
                ::setenv("ASAN_OPTIONS",
                         Format("{0}{1}verify_asan_link_order=0", sanitizers ? sanitizers : "", sanitizers ? ":" : "")
                             .c_str(),
                         1);
                ::execl(program->c_str(), "solvarra-drive", "--data", folder.c_str(), nullptr);
                // Reached only where execl failed; 127 is what a shell answers for a program that
                // it cannot find.
                return 127;
            });
        },
        ChildOptions{.limit = std::chrono::seconds(0)});
    ::close(pipes.to[0]);
    ::close(pipes.from[1]);
    m_to = pipes.to[1];
    m_from = pipes.from[0];
}

DrivenGame::~DrivenGame() {
    if (m_to >= 0) ::close(m_to);
    if (m_from >= 0) ::close(m_from);
    if (m_errors >= 0) ::close(m_errors);
}

std::optional<std::string> DrivenGame::Ask(const std::string& line) {
    if (m_to < 0 || !WriteAll(m_to, line + "\n")) return std::nullopt;
    return ReadLine(m_from, kPatienceMs);
}

bool DrivenGame::GotIn() {
    // Asked once and then remembered, so a later call still tells how the start went, even if the
    // game has ended since.
    if (!m_gotIn) m_gotIn = Ask("wait 0").has_value();
    return *m_gotIn;
}

bool DrivenGame::Steps() {
    return Ask("wait 0.1").has_value();
}

bool DrivenGame::Plays(int days) {
    const std::optional<std::string> answer = Ask(Format("play {0}", days));
    // Looks only at the start of the answer, so "ok" has to be its first key and be written
    // without spaces.
    return answer && answer->starts_with("{\"ok\":true");
}

std::vector<std::string> DrivenGame::Log() {
    const std::optional<std::string> answer = Ask("log");
    // Told not to throw, the parser gives a discarded value for text that is no JSON, including
    // the empty text used where no answer came. The result is then the line "no answer", so a dead
    // game is not mistaken for one with an empty log.
    const nlohmann::json told = nlohmann::json::parse(answer.value_or(""), nullptr, false);
    if (!told.is_object() || !told.contains("log")) return {"no answer"};
    return told["log"].get<std::vector<std::string>>();
}

bool DrivenGame::Quits() {
    if (!m_process) return false;
    ::close(m_to);
    // The end of its input is what tells the driver to quit. With -1 the destructor does not close
    // the descriptor a second time, and later questions get no answer.
    m_to = -1;
    return m_process->Wait() == ChildEnd::Exit(0);
}

std::string DrivenGame::Told() {
    std::string told(4096, '\0');
    // The game's error output shares its file position with m_errors. Reading at a given offset
    // leaves that position alone, so the game goes on writing where it was. At most the first
    // 4,096 bytes are returned, and nothing if the read fails.
    const ssize_t read = m_errors >= 0 ? ::pread(m_errors, told.data(), told.size(), 0) : -1;
    told.resize(static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
    return told;
}

testing::AssertionResult NoGameUndidAnother(const std::vector<SaveMade>& saves) {
    for (std::size_t first = 0; first < saves.size(); ++first) {
        for (std::size_t other = first + 1; other < saves.size(); ++other) {
            // Saves that were refused do no harm and are skipped: "A 5, B 7, A 6" fails only if
            // all three were saved. "A 5, A 6, B 7, B 8" passes, since A does not save again after
            // B.
            if (!saves[first].saved || !saves[other].saved || saves[other].game == saves[first].game) continue;
            for (std::size_t again = other + 1; again < saves.size(); ++again) {
                if (saves[again].saved && saves[again].game == saves[first].game) {
                    return testing::AssertionFailure()
                           << "game " << saves[first].game << " saved " << saves[first].day << ", game "
                           << saves[other].game << " saved " << saves[other].day << " beside it, and game "
                           << saves[again].game << " then saved " << saves[again].day << " over that";
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace solvarra
