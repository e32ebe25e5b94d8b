#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/OpenFolder.h"

namespace solvarra {

/// The game that uses a data folder, as it names itself in the folder's lock file: beside the system's locks, which a
/// view of the folder or a second computer may keep to itself, a record that every game reaching the folder reads. A
/// game writes it before it saves anything, refreshes it while it runs, and empties it when it ends.
struct Holder {
    /// A running game writes its record again at least this often.
    static constexpr std::chrono::seconds kRefresh{60};
    /// A record that cannot be told by its process counts as its game's while it was written this recently, in the
    /// folder's own clock: a few refreshes, so that a game kept busy for a moment is not taken for one that has ended.
    static constexpr std::chrono::seconds kFresh{5 * kRefresh};

    /// The computer's name, and its boot, which changes whenever it is started.
    std::string host;
    std::string boot;
    /// The processes that the number below is one of: each container may have its own. None in a record of the first
    /// form, which did not name them.
    FileIdentity processes;
    pid_t process = 0;
    /// When the process started, in the system's ticks after the boot: with the boot, it tells the process from a
    /// later one that is given the same number.
    std::uint64_t started = 0;
    /// The folder as the holder found it.
    FileIdentity folder;
    /// When it was written, in seconds since 1970 by the writer's clock: for a person who reads the file. No game
    /// judges a record by it, since two computers' clocks need not agree.
    std::int64_t written = 0;

    /// The time as records are written, in seconds since 1970.
    static std::int64_t SecondsNow();
    /// That process of this computer, holding that folder, now; none where the system cannot tell its boot, its start
    /// or its processes.
    static std::optional<Holder> Of(pid_t process, const FileIdentity& folder);
    /// This process.
    static std::optional<Holder> Self(const FileIdentity& folder) { return Of(::getpid(), folder); }
    /// The record that a lock file holds, of this form or the first, or none where it holds anything but one: an older
    /// game's empty lock file, say, or a record cut short.
    static std::optional<Holder> Read(std::string_view text);
    std::string Text() const;

    /// The same game, whenever it wrote.
    bool IsSameGame(const Holder& other) const;
};

/// What the system says of a process: its state and when it started.
struct ProcessSeen {
    char state = 0;
    std::uint64_t started = 0;

    /// That process of this computer, as this process's system numbers it; none where there is none.
    static std::optional<ProcessSeen> Of(pid_t process);
};

/// What a game that finds another's record knows, to judge it by.
struct RecordJudge {
    /// The game that judges.
    Holder self;
    /// How long this computer has been up.
    std::chrono::nanoseconds uptime{};
    /// How long ago the record was written, in the folder's own clock; none where that cannot be told.
    std::function<std::optional<std::chrono::nanoseconds>()> age;
    /// A process of this computer, as `ProcessSeen::Of` sees it.
    std::function<std::optional<ProcessSeen>(pid_t)> process;

    enum class Verdict {
        /// A record of this very game.
        Own,
        /// Of another game that still runs: the folder is that game's.
        Running,
        /// Of a game that has ended.
        Ended,
        /// It cannot be told now.
        Unknown,
    };
    /// On this boot and among the same processes, a record is judged by its process: it runs while its process,
    /// started then, does. This process itself is no other game, and neither is a game that held another folder on
    /// the same disk, of which the folder seen is a copy. A record of this computer's name from before its last start
    /// is one that has ended; any other, of another computer or of a container, is judged by its age alone.
    Verdict Judge(const Holder& record) const;

    /// The judge of this process, for the lock file in that folder.
    static RecordJudge In(const Holder& self, const OpenFolder& folder);
};

/// The folder's lock file, `game.lock`, as a game holds it: the name taken, the file locked where the system locks
/// it, and this game's record written in it. While the file at the name holds this game's record, the folder is this
/// game's to write; a game that finds its record gone from it knows that another game has used the folder.
class GameLock {
public:
    static constexpr std::string_view kName = "game.lock";

    /// How a lock on a file went.
    enum class Lock { Taken, Busy, NoLocks, Refused };
    /// Locks the file at once, and says why where it cannot.
    static Lock LockNow(int file, std::string& why);

    /// How taking the lock file went.
    enum class Taken {
        Held,
        /// Another game holds it, or its record names another game that still runs.
        InUse,
        /// This game's record could not be written into it: the folder is not held yet.
        NotHeld,
    };
    /// Takes the name in the open folder, found as `found`, and writes this game's record into the file at it. Where
    /// anything else stands at the name, a file, a pipe or a link that no game holds is replaced, and a folder is set
    /// aside; nothing is waited on and no link is followed. `why` says why it is not held, and `error` is the errno of
    /// the write of the record that failed, or 0.
    Taken Take(const OpenFolder& folder, const FileIdentity& found, std::string& why, int& error);

    /// What the file at the name holds now.
    enum class Found {
        Own,
        /// Another game's record, of a game that still runs.
        Running,
        /// Another game's record, of one that has ended, or an emptied file or anything else that is not this game's
        /// record: another game has used the folder since this one wrote its own.
        Used,
        /// The name stands for another file than the one held, or for none: it is to be taken again.
        Moved,
        /// It could not be read now.
        Unreadable,
    };
    Found Look(const OpenFolder& folder) const;

    /// Writes this game's record again, in place, so that the lock on the file stays; false with errno set where it
    /// cannot be.
    bool Write();
    /// The record is due to be written again.
    bool IsDue() const;
    /// The system locks the file held.
    bool IsLocked() const { return m_locked; }
    /// Empties the file, where it holds this game's record still: a game that has ended holds nothing, and no later
    /// one waits on its record, on this computer or another.
    void Empty(const OpenFolder& folder);
    /// Lets the file go.
    void Close();

private:
    /// The file at the name, or a file of its own put in its place, locked with this game's record in it.
    Taken TakeName(const OpenFolder& folder, std::string& why, int& error);
    /// Puts a file of its own in the place of what stands at the name.
    Taken Replace(const OpenFolder& folder, std::string& why, int& error);
    /// Why the folder is not to be held, where what the lock file holds names another game that runs, or one whose
    /// record cannot be judged now.
    std::optional<Taken> RefusalOf(std::string_view content, const OpenFolder& folder, std::string& why) const;

    Descriptor m_file;
    bool m_locked = false;
    /// This game, as its record names it.
    std::optional<Holder> m_self;
    std::chrono::steady_clock::time_point m_written;
};

}  // namespace solvarra
