// solvarra-bench: how fast the game draws, steps, opens its popups, saves and plays, as one "name value" line for each
// figure. Every group of figures runs in a process of its own, so that none finds what another has warmed or left in
// memory, and the start-up is timed from the moment its process is asked for.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Figures.h"
#include "bench/Timing.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/FatalError.h"

extern char** environ;

namespace solvarra {
namespace {

constexpr std::string_view kUsage = "usage: solvarra-bench [--quick]";

struct Group {
    std::string_view name;
    void (*measure)(BenchPace pace, BenchClock::time_point started);
};

constexpr Group kGroups[] = {
    {"start", [](BenchPace, BenchClock::time_point started) { MeasureFirstFrame(started); }},
    {"frames", [](BenchPace pace, BenchClock::time_point) { MeasureReferenceFrames(pace); }},
    {"busy", [](BenchPace pace, BenchClock::time_point) { MeasureBusyRestaurant(pace); }},
    {"popups", [](BenchPace pace, BenchClock::time_point) { MeasurePopups(pace); }},
    {"save", [](BenchPace pace, BenchClock::time_point) { MeasureSave(pace); }},
    {"days", [](BenchPace pace, BenchClock::time_point) { MeasureDays(pace); }},
};

/// Runs one group in a new process of this program, and tells whether it worked.
bool RunApart(const Group& group, BenchPace pace) {
    const auto started = BenchClock::now().time_since_epoch().count();
    std::vector<std::string> arguments{"/proc/self/exe", "--group", std::string(group.name), "--started",
                                       std::to_string(started)};
    if (pace.quick) arguments.emplace_back("--quick");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

int RunAll(BenchPace pace) {
    // Nothing of the player's own, and a display that nobody sees.
    const TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    int failures = 0;
    for (const Group& group : kGroups) {
        if (!RunApart(group, pace)) {
            std::fprintf(stderr, "solvarra-bench: the %s figures failed\n", group.name.data());
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(const std::vector<std::string_view>& arguments) {
    BenchPace pace;
    std::string_view group;
    BenchClock::time_point started = BenchClock::now();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--quick") {
            pace.quick = true;
        } else if (arguments[i] == "--group" && hasValue) {
            group = arguments[++i];
        } else if (arguments[i] == "--started" && hasValue) {
            started = BenchClock::time_point(BenchClock::duration(std::stoll(std::string(arguments[++i]))));
        } else {
            throw FatalError(std::string(kUsage));
        }
    }
    if (group.empty()) return RunAll(pace);
    for (const Group& known : kGroups) {
        if (known.name == group) {
            known.measure(pace, started);
            return EXIT_SUCCESS;
        }
    }
    throw FatalError(std::string(kUsage));
}

}  // namespace

void PrintFigure(std::string_view name, double value) {
    std::printf("%.*s %.2f\n", static_cast<int>(name.size()), name.data(), value);
    std::fflush(stdout);
}

}  // namespace solvarra

int main(int argc, char** argv) {
    try {
        return solvarra::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "solvarra-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
