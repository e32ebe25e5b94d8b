/*
 * Makes new save texts for a fuzzer out of existing ones, working on parsed fields where it can
 * rather than on bytes. MutateSave applies a few Changes to a SaveTree and writes it back, and
 * CrossSaves carries related fields from one save into another. The choice of fields and values
 * follows the caller's seed, while changes to bytes are left to libFuzzer.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Strings.h"
#include "platform/Random.h"
#include "support/SaveTree.h"

// Supplied by libFuzzer. It changes the data in place, may grow it up to maxSize, and returns the
// new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace solvarra {
namespace {

constexpr std::string_view kOddValues[] = {
    "",           "0",         "1",   "-1",     "2147483647", "2147483646", "-2147483648", "2147483648",
    "1073741824", "536870912", "99",  "{}",     "false",      "true",       "100000",      "9999",
    "1e9",        "0.5",       "{0}", "(((<b>", "[]",         "\1",         "v.1.0",       "\"\\\n"};
/// Where the ranges of the game's enumerations begin.
constexpr int kRangeStarts[] = {0, 0, 0, 10, 20, 30, 50, 100, 200, 300};
// The end is exclusive: a range that starts at 20 gives 20 to 31.
constexpr int kRangeLength = 12;
constexpr int kListLengths[] = {0, 1, 2, 3, 5, 9, 40, 120};
constexpr int kMostChanges = 4;

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    bool OneIn(int count) { return m_random.Int(0, count) == 0; }

    template <class Range>
    auto& AnyOf(Range& range) {
        return range[m_random.Int(0, static_cast<int>(std::size(range)))];
    }

    // The root must have fields, since a draw from an empty range has nothing to return. `field`
    // stays an element of `record->fields` all the way down, which the removal by pointer
    // difference relies on.
    void Change(SaveTree& root) {
        // Going down level by level gives the few fields of a stall the same chance as the many of the statistics.
        SaveTree* record = &root;
        SaveTree* field = &AnyRecordOrField(root);
        // Stops at a value, or at a record one time in six, so that whole records are changed as
        // well.
        while (!field->fields.empty() && !OneIn(6)) {
            record = field;
            field = &AnyRecordOrField(*record);
        }

        if (OneIn(16)) {
            record->fields.erase(record->fields.begin() + (field - record->fields.data()));
        } else if (OneIn(16)) {
            // A true copy, since the draw may hit the field itself and the source has to stay in
            // place. The key is kept, so the field gets a neighbour's content under its own name.
            SaveTree copy = AnyOf(record->fields);
            copy.key = field->key;
            *field = std::move(copy);
        } else if (OneIn(16)) {
            *field = {field->key, ChangeBytes(field->Write())};
        } else if (field->key.find("List") != std::string::npos && !field->fields.empty()) {
            record->Resize(field->key, AnyOf(kListLengths));
        } else if (OneIn(4)) {
            root.SetAll(std::string(field->key), OtherValue(field->value));
        } else {
            *field = {field->key, OtherValue(field->value)};
        }
    }

    // The spare bytes let the text grow: 100 bytes are passed in a buffer of 116, which is then
    // cut to the size returned.
    static std::string ChangeBytes(std::string text) {
        constexpr std::size_t kRoomToGrow = 16;
        const std::size_t size = text.size();
        text.resize(size + kRoomToGrow);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

private:
    /// Prefers records, which are few and hold most of the save.
    SaveTree& AnyRecordOrField(SaveTree& record) {
        // Up to three more draws are made while the field has no fields of its own; after that a
        // plain value is accepted.
        SaveTree* field = &AnyOf(record.fields);
        for (int draws = 0; draws < 3 && field->fields.empty(); ++draws) field = &AnyOf(record.fields);
        return *field;
    }

    // Booleans flip. For the rest, half the draws take an odd value, a quarter move the number by
    // up to 3 either way, and a quarter pick from an enumeration's range.
    std::string OtherValue(std::string_view value) {
        if (value == "true") return "false";
        if (value == "false") return "true";
        if (OneIn(2)) return std::string(AnyOf(kOddValues));
        // The sum is made in 64 bits, so 2147483647 plus 3 does not overflow. Text that is no
        // number counts as 0.
        if (OneIn(2)) return std::to_string(std::int64_t{ParseInt(value).value_or(0)} + m_random.Int(-3, 4));
        const int start = AnyOf(kRangeStarts);
        return std::to_string(start + m_random.Int(0, kRangeLength));
    }

    SeededRandom m_random;
};

}  // namespace

std::string MutateSave(std::string_view text, unsigned seed) {
    Mutator mutator(seed);
    SaveTree save = SaveTree::Parse(text);
    // A text without fields leaves nothing to choose from, so its bytes are changed; one in 32
    // others goes the same way.
    if (save.fields.empty() || mutator.OneIn(32)) return Mutator::ChangeBytes(std::string(text));
    // Makes one to four changes: a seed of 6 gives 6 % 4 = 2, hence three. The fields are checked
    // each time because a change may have removed the last one.
    for (unsigned changes = 0; changes <= seed % kMostChanges && !save.fields.empty(); ++changes) mutator.Change(save);
    return save.Write();
}

// A donor without fields leaves the first text as it was. The prefix refers to a key inside
// `donor`, so it outlives the temporary Mutator that drew it.
std::string CrossSaves(std::string_view first, std::string_view second, unsigned seed) {
    SaveTree save = SaveTree::Parse(first);
    const SaveTree donor = SaveTree::Parse(second);
    if (donor.fields.empty()) return std::string(first);
    // The prefix brings a list's count along with it.
    const std::string& prefix = Mutator(seed).AnyOf(donor.fields).key;
    for (const SaveTree& field : donor.fields) {
        if (field.key.starts_with(prefix)) save[field.key] = field;
    }
    return save.Write();
}

}  // namespace solvarra
