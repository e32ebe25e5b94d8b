// The hooks of libFuzzer, which brings its own main and leaves options with two dashes to us:
//   --write-seeds=FOLDER  writes saves of real games there and ends
//   --screens             tries each save in the whole game instead of in the rules alone

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz/Mutator.h"
#include "fuzz/Trials.h"

namespace {

auto* trial = solvarra::TryRules;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::size_t CopyOut(std::string_view text, std::uint8_t* out, std::size_t maxSize) {
    text = text.substr(0, maxSize);
    std::ranges::copy(text, out);
    return text.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    constexpr std::string_view kWriteSeeds = "--write-seeds=";
    for (const std::string_view argument : std::span(*arguments, static_cast<std::size_t>(*count))) {
        if (argument == "--screens") trial = solvarra::TryScreens;
        if (argument.starts_with(kWriteSeeds)) {
            solvarra::WriteSeeds(std::string(argument.substr(kWriteSeeds.size())));
            std::exit(EXIT_SUCCESS);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trial(AsText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return CopyOut(solvarra::MutateSave(AsText(data, size), seed), data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                                 std::size_t maxSize, unsigned seed) {
    return CopyOut(solvarra::CrossSaves(AsText(first, firstSize), AsText(second, secondSize), seed), out, maxSize);
}
