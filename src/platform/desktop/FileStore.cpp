#include "platform/desktop/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/desktop/SafeFile.h"

namespace solvarra {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Takes one object of texts and nothing else, and stops at the first thing that is not one: a deep nest of brackets
/// costs no more than a flat one.
class FlatReader final : public nlohmann::json_sax<json> {
public:
    explicit FlatReader(KeyValueStore::Map& values) : m_values(values) {}

    bool start_object(std::size_t) override { return !std::exchange(m_inObject, true); }
    bool key(string_t& key) override {
        // The game writes each key once: of two, neither can be trusted to be the game.
        if (m_values.contains(key)) return false;
        m_key = std::move(key);
        return true;
    }
    bool string(string_t& value) override {
        if (!m_inObject) return false;
        m_values.insert_or_assign(std::move(m_key), std::move(value));
        return true;
    }
    bool end_object() override { return true; }

    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    KeyValueStore::Map& m_values;
    std::string m_key;
    bool m_inObject = false;
};

/// Orders the numbers of damaged copies, written in decimal without leading zeros, by their value: they are as long
/// as their names let them be, and the next one is always larger.
struct ByValue {
    bool operator()(std::string_view a, std::string_view b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};
using CopyNumbers = std::set<std::string, ByValue>;

std::string NextNumber(std::string number) {
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return number;
        }
        *digit = '0';
    }
    return '1' + number;
}

/// The numbers of the damaged copies of the file of that name that lie beside it, as far as the folder can be read
/// through.
CopyNumbers DamagedCopies(const OpenFolder& folder, const std::string& file, std::error_code& error) {
    const std::string prefix = file + ".damaged-";
    CopyNumbers numbers;
    int listError = 0;
    for (const std::string& name : folder.List(listError)) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view number = std::string_view(name).substr(prefix.size());
        if (!number.empty() && number.front() != '0' &&
            std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; })) {
            numbers.emplace(number);
        }
    }
    if (listError != 0) error.assign(listError, std::generic_category());
    return numbers;
}

std::string TextOf(const KeyValueStore::Map& values) {
    return json(values).dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

/// The file is there, but the user may not open it: another account's, say.
bool IsNotPermitted(const OpenFolder& folder, const std::string& name) {
    return !folder.MayRead(name) && (errno == EACCES || errno == EPERM);
}

/// A store's own folder, made if need be. Nothing else holds it: where it is removed, the one at its path is used.
class OwnFolder final : public StoreFolder {
public:
    explicit OwnFolder(const fs::path& folder) {
        std::error_code ignored;
        m_where = fs::absolute(folder, ignored).string();
        Open();
    }

    const OpenFolder& Folder() const override { return m_folder; }
    std::string Where() const override { return m_where; }
    std::optional<WriteFailure> BeforeWrite() override {
        if ((m_folder.IsOpen() && !m_folder.IsRemoved()) || Open()) return std::nullopt;
        const int error = errno;
        Log::Error("FileStore:: Write - {0} cannot be made: {1}", m_where, std::strerror(error));
        return FailureIn(error, m_where);
    }

private:
    bool Open() {
        std::error_code ignored;
        fs::create_directories(m_where, ignored);
        m_folder = OpenFolder::At(m_where);
        return m_folder.IsOpen();
    }

    OpenFolder m_folder;
    std::string m_where;
};

}  // namespace

FileStore::FileStore(const std::string& path, StoreWatch* watch, StoreKind kind)
    : KeyValueStore(watch, kind),
      m_ownFolder(std::make_unique<OwnFolder>(fs::path(path).parent_path())),
      m_folder(*m_ownFolder),
      m_name(fs::path(path).filename().string()) {
    ReadAtStart();
}

FileStore::FileStore(StoreFolder& folder, std::string name, StoreWatch* watch, StoreKind kind)
    : KeyValueStore(watch, kind), m_folder(folder), m_name(std::move(name)) {
    ReadAtStart();
}

FileStore::~FileStore() = default;

void FileStore::ReadAtStart() {
    const OpenFolder& folder = m_folder.Folder();
    if (!folder.Look(m_name)) return;
    int readError = 0;
    const ReadOutcome outcome = Read(readError);
    if (outcome == ReadOutcome::Read) return;

    m_values.clear();
    const std::string path = PathOf(m_name);
    if (outcome == ReadOutcome::Failed) {
        // What it holds may well be whole: it is no damaged file, and it is left for a later start to read.
        m_notPermitted = folder.Look(m_name);
        Log::Error("FileStore:: FileStore - {0} cannot be read now: {1}. It is left as it is.", path,
                   std::strerror(readError));
        ReportDamaged(path, StoreNewsKind::Unreadable, std::strerror(readError));
        return;
    }
    if (IsNotPermitted(folder, m_name)) {
        m_notPermitted = folder.Look(m_name);
        Log::Error("FileStore:: FileStore - {0} may not be opened: {1}. It is left as it is.", path,
                   std::strerror(EACCES));
        ReportDamaged(path, StoreNewsKind::NotPermitted);
        return;
    }
    m_damaged = folder.Look(m_name);
    std::error_code ignored;
    m_aside = NameDamagedCopy(ignored);
    // Told before it is moved, so that no end of the process in between loses the news, and told also where it cannot
    // be moved yet.
    ReportDamaged(m_aside.empty() ? path : PathOf(m_aside));
    // Nothing is moved in a folder that may not be written now; each write tries again.
    if (!m_folder.BeforeWrite()) SetDamagedAside();
}

ReadOutcome FileStore::Read(int& error) {
    // A network home may fail for a moment.
    constexpr int kAttempts = 4;
    auto pause = std::chrono::milliseconds(50);
    for (int attempt = 1;; ++attempt, pause *= 2) {
        m_values.clear();
        error = 0;
        try {
            FileRead read = m_folder.Folder().Read(m_name, kMostBytesRead);
            if (read.outcome == ReadOutcome::Read) {
                FlatReader reader(m_values);
                return json::sax_parse(read.content, &reader) ? ReadOutcome::Read : ReadOutcome::NotAFile;
            }
            if (read.outcome != ReadOutcome::Failed) return read.outcome;
            error = read.error;
        } catch (const std::bad_alloc&) {
            error = ENOMEM;
        } catch (const std::exception&) {
            // A name that the file system does not take: the file cannot be read.
            return ReadOutcome::NotAFile;
        }
        if (attempt == kAttempts) return ReadOutcome::Failed;
        std::this_thread::sleep_for(pause);
    }
}

std::optional<WriteFailure> FileStore::Write() {
    if (std::optional<WriteFailure> failure = m_folder.BeforeWrite()) return failure;
    const OpenFolder& folder = m_folder.Folder();
    // Also a file that was put there after the start. Once the one found then has gone, the store may be written again.
    if ((m_notPermitted && folder.Look(m_name) == m_notPermitted) || IsNotPermitted(folder, m_name)) {
        Log::Error("FileStore:: Write - {0} may not be opened, and is not written over", PathOf(m_name));
        return WriteFailure{WriteProblem::FileNotPermitted, PathOf(m_name)};
    }
    m_notPermitted.reset();
    if (const int error = SetDamagedAside(); error != 0) return FailureOf(error);
    const std::string text = TextOf(m_values);
    if (text.size() > kMostBytesWritten) {
        Log::Error("FileStore:: Write - {0} would take {1} bytes, more than it may", PathOf(m_name), text.size());
        return WriteFailure{WriteProblem::TooLarge, m_folder.Where()};
    }
    if (const WriteResult result = ReplaceFile(folder, m_name, text); !result) return FailureOf(result.error);
    return std::nullopt;
}

int FileStore::SetDamagedAside() {
    const OpenFolder& folder = m_folder.Folder();
    // The player may have moved it away, or put another file in its place.
    if (!m_damaged || folder.Look(m_name) != m_damaged) {
        m_damaged.reset();
        return 0;
    }
    std::error_code error;
    if (m_aside.empty() || folder.Look(m_aside)) m_aside = NameDamagedCopy(error);
    if (!error) {
        if (const int renamed = folder.Rename(m_name, m_aside, false); renamed != 0) {
            error.assign(renamed, std::generic_category());
        }
    }
    if (error) {
        Log::Error("FileStore:: SetDamagedAside - {0} is damaged and cannot be set aside: {1}. It is not written over.",
                   PathOf(m_name), error.message());
        return error.value();
    }
    Log::Error("FileStore:: SetDamagedAside - {0} is damaged and is set aside as {1}", PathOf(m_name), PathOf(m_aside));
    m_damaged.reset();
    DropOldDamagedCopies(m_aside);
    return 0;
}

std::string FileStore::PlaceApart() const {
    std::error_code ignored;
    const std::string name = NameDamagedCopy(ignored);
    return name.empty() ? name : PathOf(name);
}

std::optional<WriteFailure> FileStore::KeepApart(const Map& values, std::string& where) {
    if (std::optional<WriteFailure> failure = m_folder.BeforeWrite()) return failure;
    std::error_code error;
    std::string name = fs::path(where).filename().string();
    if (name.empty()) name = NameDamagedCopy(error);
    if (error) {
        Log::Error("FileStore:: KeepApart - {0} cannot be read through: {1}", m_folder.Where(), error.message());
        return FailureOf(error.value());
    }
    where = PathOf(name);
    const WriteResult result = ReplaceFile(m_folder.Folder(), name, TextOf(values));
    // Also when the copy is not yet written: there are never more than a few, whatever fails.
    DropOldDamagedCopies(name);
    if (!result) return FailureOf(result.error);
    return std::nullopt;
}

std::string FileStore::NameDamagedCopy(std::error_code& error) const {
    const CopyNumbers numbers = DamagedCopies(m_folder.Folder(), m_name, error);
    if (error) return {};
    return Format("{0}.damaged-{1}", m_name, numbers.empty() ? std::string("1") : NextNumber(*numbers.rbegin()));
}

void FileStore::DropOldDamagedCopies(const std::string& fresh) const {
    // What a folder that cannot be read through shows may be dropped all the same: a copy with as many newer ones
    // among those is as old among all of them.
    std::error_code ignored;
    CopyNumbers numbers = DamagedCopies(m_folder.Folder(), m_name, ignored);
    const std::string prefix = m_name + ".damaged-";
    if (fresh.starts_with(prefix)) numbers.erase(fresh.substr(prefix.size()));
    while (std::ssize(numbers) > kDamagedCopiesKept - 1) {
        // A file, never a folder of the player's that bears such a name.
        m_folder.Folder().Remove(prefix + *numbers.begin());
        numbers.erase(numbers.begin());
    }
}

std::string FileStore::PathOf(const std::string& name) const {
    return Format("{0}/{1}", m_folder.Where(), name);
}

WriteFailure FileStore::FailureOf(int error) const {
    return FailureIn(error, m_folder.Where());
}

}  // namespace solvarra
