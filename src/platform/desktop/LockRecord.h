#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/OpenFolder.h"

namespace solvarra {

/// The game that holds a data folder, as it names itself in the folder's lock file: beside the system's locks, which
/// a view of the folder or a second computer may keep to itself, a record that every game reaching the folder reads.
/// A game refreshes it while it runs, and empties it when it ends.
struct Holder {
    /// A running game writes its record again at least this often.
    static constexpr std::chrono::seconds kRefresh{60};
    /// A record of another computer counts as its game's while it was written this recently: a few refreshes, so
    /// that a game kept busy for a moment is not taken for one that has ended.
    static constexpr std::chrono::seconds kFresh{5 * kRefresh};

    /// The computer's name, and its boot, which changes whenever it is started.
    std::string host;
    std::string boot;
    pid_t process = 0;
    /// When the process started, in the system's ticks after the boot: with the boot, it tells the process from a
    /// later one that is given the same number.
    std::uint64_t started = 0;
    /// The folder as the holder found it.
    FileIdentity folder;
    /// When it was written, in seconds since 1970.
    std::int64_t written = 0;

    /// The time as records are written, in seconds since 1970.
    static std::int64_t SecondsNow();
    /// That process of this computer, holding that folder, now; none where the system cannot tell its boot or its
    /// start.
    static std::optional<Holder> Of(pid_t process, const FileIdentity& folder);
    /// This process.
    static std::optional<Holder> Self(const FileIdentity& folder) { return Of(::getpid(), folder); }
    /// The record that a lock file holds, or none where it holds anything but one: an older game's empty lock file,
    /// say, or a record cut short.
    static std::optional<Holder> Read(std::string_view text);
    std::string Text() const;

    /// The same game, whenever it wrote.
    bool IsSameGame(const Holder& other) const;
    /// The game of this record still runs, as `self` can tell: on this computer, its process, started then; on
    /// another, a record refreshed within its time. This process itself is no other game, and neither is a game that
    /// held another folder on the same disk, of which the folder seen is a copy.
    bool IsRunning(const Holder& self) const;
};

}  // namespace solvarra
