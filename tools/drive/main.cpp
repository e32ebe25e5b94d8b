// solvarra-drive: the game without a display or real time. One command a line in, one line of JSON out.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"
#include "engine/core/FatalError.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "platform/Clock.h"
#include "platform/desktop/DesktopPlatform.h"

namespace solvarra {
namespace {

constexpr std::string_view kUsage =
    "usage: solvarra-drive [--data DIR] [--seed N] [--time 2025-03-01T10:00:00] [--system-language Korean] "
    "[--size 720x1480]";

// `desktop.clock` stays unset until `Drive` points it at `clock` in this same object, so the
// options must stay in place for as long as the platform uses them.
struct Options {
    DesktopSettings desktop{.seed = 1, .systemLanguage = "English"};
    ManualClock clock;
    DriverOptions driver;
};

bool ReadTime(const std::string& text, ManualClock& clock) {
    DateTime::Parts at;
    // Gives the number of fields read, so a bare "2025-03-01" yields 3 and is refused. The clock
    // is replaced only when all six make a valid time.
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &at.year, &at.month, &at.day, &at.hour,
                                   &at.minute, &at.second);
    const std::optional<DateTime> time = fields == 6 ? DateTime::From(at) : std::nullopt;
    if (time) clock = ManualClock(*time);
    return time.has_value();
}

bool ReadSize(std::string_view text, DriverOptions& driver) {
    constexpr int kMostPixels = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    // For "720" the front and the back are the same piece, so only the count of sides below
    // refuses it. A side that is no number becomes 0 and fails as too small.
    driver.width = ParseInt(sides.front()).value_or(0);
    driver.height = ParseInt(sides.back()).value_or(0);
    const auto sensible = [](int side) { return side > 0 && side <= kMostPixels; };
    return sides.size() == 2 && sensible(driver.width) && sensible(driver.height);
}

bool ReadOption(std::string_view name, const std::string& value, Options& options) {
    // The value is stored first and then tested, so an empty one is refused.
    if (name == "--data") return !(options.desktop.dataFolder = value).empty();
    if (name == "--system-language") return !(options.desktop.systemLanguage = value).empty();
    if (name == "--time") return ReadTime(value, options.clock);
    if (name == "--size") return ReadSize(value, options.driver);
    if (name != "--seed") return false;
    // Parsing stops at the first character that does not fit: "12a" reads 12 but leaves `end` at
    // the "a", which the next line refuses.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.desktop.seed);
    return error == std::errc() && end == value.data() + value.size();
}

void Drive(const std::vector<std::string>& arguments) {
    Options options;
    // Options come in pairs of name and value; a name left without its value gets the usage text.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size() || !ReadOption(arguments[i], arguments[i + 1], options)) {
            throw FatalError(std::string(kUsage));
        }
    }
    // Never the player's own save.
    const TemporaryFolder scratch;
    // `scratch` is declared ahead of the platform and the driver, so its folder goes only after
    // both are done with it.
    if (options.desktop.dataFolder.empty()) options.desktop.dataFolder = scratch.Path();
    options.desktop.clock = &options.clock;

    DesktopPlatform platform(options.desktop);
    // Checked before the driver exists, so that no second game starts on the same folder.
    if (const std::optional<std::string>& folder = platform.Watch().FolderInUse()) {
        throw FatalError(Format("the game is already running on {0}", *folder));
    }
    Driver driver(options.clock, options.driver);
    // Runs until the input ends. A refused command is answered like the others and does not end
    // the loop, and `std::endl` flushes each answer, so that a program at the other end of a pipe
    // can wait for it.
    for (std::string line; std::getline(std::cin, line);) {
        if (!Trim(line).empty()) std::cout << RunCommand(driver, line) << std::endl;
    }
}

}  // namespace
}  // namespace solvarra

int main(int argc, char** argv) {
    try {
        solvarra::Drive({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const solvarra::FatalError& error) {
        std::cerr << "solvarra-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
