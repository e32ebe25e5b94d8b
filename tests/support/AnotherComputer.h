#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/StoreWatch.h"

namespace solvarra {

class Child;

/// Where a game in a process of its own runs: on this computer as it is, or as if on another one, which the system
/// shows it through name spaces of its own. Each part that is set is one more way in which it differs.
struct Computer {
    /// Its own name.
    std::string host;
    /// Its own boot: the system's boot id is another file for it.
    std::string boot;
    /// How much longer it has been up than this computer, or shorter where below zero.
    std::chrono::seconds upLonger{0};
    /// Its processes numbered on their own, as in a container, which sees only its own in /proc.
    bool ownProcesses = false;
};

/// What this machine lacks to show a process that computer; nothing where it can.
std::string WhatItLacksFor(const Computer& computer);

/// A game that plays on a data folder, in a process of its own on `computer`, and saves when the test says so. It quits
/// as a game quits, or is killed with its owner.
class PlayingGame {
public:
    struct Options {
        Computer computer;
        /// Runs as Player().
        bool asPlayer = false;
    };
    PlayingGame(const std::string& folder, Options options);
    explicit PlayingGame(const std::string& folder) : PlayingGame(folder, Options{}) {}
    ~PlayingGame();
    PlayingGame(const PlayingGame&) = delete;
    PlayingGame& operator=(const PlayingGame&) = delete;

    /// It got into the folder at its start: no other game held it.
    bool GotIn() const { return m_gotIn; }
    /// Whether its save of that day was written, as the game was told.
    bool Saves(const std::string& day);
    /// Runs a step of the game, as it does many times a second, however long it has run without saving.
    void Steps();
    /// Every write failure that its player was told, in order.
    std::vector<WriteProblem> Told();
    /// Quits, as the player does; whether it ended as a game ends.
    bool Quits();

    pid_t Process() const;

private:
    std::string Ask(const std::string& line);

    std::unique_ptr<Child> m_process;
    int m_to = -1;
    int m_from = -1;
    bool m_gotIn = false;
};

/// The real game program, `solvarra-drive` beside the tests, playing on a data folder on `computer`: a separate run
/// that may be given a clock of its own, or libraries that change the system's calls for it.
class DrivenGame {
public:
    struct Options {
        Computer computer;
        /// Seconds that its clock is ahead of this computer's, or behind where below zero, by libfaketime.
        std::chrono::seconds clockAhead{0};
        /// How many times faster than this computer's its clocks run, its steady clock too, also by libfaketime.
        int clockFaster = 1;
        /// Libraries loaded into it before any other.
        std::vector<std::string> preload;
    };
    DrivenGame(const std::string& folder, Options options);
    ~DrivenGame();
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    /// It got into the folder and plays: it did not end at its start as one does that finds the game already running.
    bool GotIn();
    /// Runs the game for a moment of its own time, as it runs many times a second.
    bool Steps();
    /// Plays that many days with the driver's robot, which saves along the way.
    bool Plays(int days);
    /// The warnings and errors that it logged since it was last asked.
    std::vector<std::string> Log();
    /// Quits as the player does; whether it ended well.
    bool Quits();
    /// What it told on its error output, as far as it has ended.
    std::string Told();

    /// The program, and the library that lets a program's clock be moved: none where they are missing.
    static std::optional<std::string> Program();
    static std::optional<std::string> FakeTime();

private:
    /// The driver's answer to one command line, or none where the game has ended.
    std::optional<std::string> Ask(const std::string& line);

    std::unique_ptr<Child> m_process;
    int m_to = -1;
    int m_from = -1;
    int m_errors = -1;
    std::optional<bool> m_gotIn;
};

/// Both games' saves, in the order that they were made: which game, which day, and whether it was told it was saved.
struct SaveMade {
    char game;
    std::string day;
    bool saved;
};
/// Whether one game's save was written over another's days after that one had saved beside it, as "A 5, B 7, A 6": a
/// game that wrote after another had got in must have been kept out, or stopped.
testing::AssertionResult NoGameUndidAnother(const std::vector<SaveMade>& saves);

}  // namespace solvarra
