#include "platform/desktop/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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

/// The game numbers its damaged copies from 1, one after another: no longer number is one of its own, and with these
/// digits, the longest name of a copy is one that every file system takes.
constexpr std::size_t kMostDigits = 18;

/// Orders the numbers of damaged copies, written in decimal without leading zeros, by their value: they are as long
/// as their names let them be, and the next one is always larger.
struct ByValue {
    bool operator()(std::string_view a, std::string_view b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};
using CopyNumbers = std::set<std::string, ByValue>;

/// The number after this one, or "1" after the largest that the game gives.
std::string NextNumber(std::string number) {
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return number;
        }
        *digit = '0';
    }
    return number.size() < kMostDigits ? '1' + number : "1";
}

bool IsCopyNumber(std::string_view number) {
    return !number.empty() && number.size() <= kMostDigits && number.front() != '0' &&
           std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// What the names of the file's damaged copies begin with, before their numbers.
std::string CopyPrefix(const std::string& file) {
    return file + ".damaged-";
}

/// The numbers of the damaged copies of the file of that name that lie beside it, as far as the folder can be listed.
CopyNumbers DamagedCopies(const OpenFolder& folder, const std::string& file, std::error_code& error) {
    const std::string prefix = CopyPrefix(file);
    CopyNumbers numbers;
    int listError = 0;
    for (const std::string& name : folder.List(listError)) {
        if (!name.starts_with(prefix)) continue;
        if (const std::string_view number = std::string_view(name).substr(prefix.size()); IsCopyNumber(number)) {
            numbers.emplace(number);
        }
    }
    if (listError != 0) error.assign(listError, std::generic_category());
    return numbers;
}

std::string TextOf(const KeyValueStore::Map& values) {
    return json(values).dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

/// What a look at a name in the folder, which follows no link, found there.
struct Look {
    /// The errno of a look that failed.
    int error = 0;
    FileIdentity identity{};
    bool folder = false;

    /// Nothing is there, nor can be: no file, or no folder on the way to it.
    bool IsAbsent() const { return error == ENOENT || error == ENOTDIR; }
};

Look LookAt(const OpenFolder& folder, const std::string& name) {
    const std::optional<FoundFile> found = folder.Look(name);
    if (!found) return {errno};
    return {0, found->identity, found->folder};
}

bool IsPlainFile(const OpenFolder& folder, const std::string& name) {
    const std::optional<FoundFile> found = folder.Look(name);
    return found && found->plain;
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
    const Look look = LookAt(m_folder.Folder(), m_name);
    if (look.IsAbsent()) return;
    if (look.error != 0) {
        // A name that cannot be looked at may well hold the player's game.
        LeaveAlone(Found::Unreadable, std::nullopt, look.error);
        return;
    }
    if (look.folder) {
        // The player's, or another program's: it holds no store, and nothing in it is the game's to move.
        LeaveAlone(Found::NotPermitted, look.identity, EISDIR);
        return;
    }
    int readError = 0;
    switch (Read(readError)) {
        case Content::Store: return;
        case Content::Unreadable:
            // What it holds may well be whole: it is no damaged file, and it is left for a later start to read.
            LeaveAlone(Found::Unreadable, look.identity, readError);
            return;
        case Content::NotPermitted: LeaveAlone(Found::NotPermitted, look.identity, EACCES); return;
        case Content::Damaged: break;
    }
    m_values.clear();
    m_found = Found::Damaged;
    m_identity = look.identity;
    std::error_code ignored;
    m_aside = NameDamagedCopy(ignored);
    // Told before it is moved, so that no end of the process in between loses the news, and told also where it cannot
    // be moved yet.
    ReportDamaged(PathOf(m_aside.empty() ? m_name : m_aside));
    // Nothing is moved in a folder that may not be written now; each write tries again.
    if (!m_folder.BeforeWrite()) SetDamagedAside();
}

void FileStore::LeaveAlone(Found why, std::optional<FileIdentity> identity, int error) {
    const std::string path = PathOf(m_name);
    m_values.clear();
    m_found = why;
    m_identity = identity;
    if (why == Found::Unreadable) {
        Log::Error("FileStore:: FileStore - {0} cannot be read now: {1}. It is left as it is.", path,
                   std::strerror(error));
        ReportDamaged(path, StoreNewsKind::Unreadable, std::strerror(error));
    } else {
        Log::Error("FileStore:: FileStore - {0} may not be opened: {1}. It is left as it is.", path,
                   std::strerror(error));
        ReportDamaged(path, StoreNewsKind::NotPermitted);
    }
    ReportLeftAsItIs(
        WriteFailure{why == Found::Unreadable ? WriteProblem::FileUnreadable : WriteProblem::FileNotPermitted, path});
}

void FileStore::FoundGone() {
    if (m_found == Found::NotPermitted || m_found == Found::Unreadable) ReportLeftAsItIs(std::nullopt);
    m_found = Found::Read;
}

FileStore::Content FileStore::Read(int& error) {
    // A network home may fail for a moment.
    constexpr int kAttempts = 4;
    auto pause = std::chrono::milliseconds(50);
    for (int attempt = 1;; ++attempt, pause *= 2) {
        m_values.clear();
        error = 0;
        try {
            FileRead read = m_folder.Folder().Read(m_name, kMostBytesRead);
            switch (read.outcome) {
                case ReadOutcome::Read: {
                    FlatReader reader(m_values);
                    return json::sax_parse(read.content, &reader) ? Content::Store : Content::Damaged;
                }
                // The open was refused, whatever the file's permissions say: a security module's rule, say.
                case ReadOutcome::NotPermitted: return Content::NotPermitted;
                case ReadOutcome::Failed: error = read.error; break;
                // A link to nowhere, a pipe, a device, or more than a store would be.
                case ReadOutcome::Absent:
                case ReadOutcome::NotAFile:
                case ReadOutcome::TooLarge: return Content::Damaged;
            }
        } catch (const std::bad_alloc&) {
            // Parsing what was read ran out of memory.
            error = ENOMEM;
        }
        if (attempt == kAttempts) return Content::Unreadable;
        std::this_thread::sleep_for(pause);
    }
}

std::optional<WriteFailure> FileStore::RefusalToWrite() {
    const Look look = LookAt(m_folder.Folder(), m_name);
    const std::string path = PathOf(m_name);
    if (look.IsAbsent()) {
        FoundGone();
        return std::nullopt;
    }
    if (look.error != 0) {
        Log::Error("FileStore:: Write - {0} cannot be looked at now: {1}. It is not written over.", path,
                   std::strerror(look.error));
        return WriteFailure{WriteProblem::FileUnreadable, path};
    }
    const bool leftAlone = m_found == Found::NotPermitted || m_found == Found::Unreadable;
    // Where the first look failed, the file that it could not see is the one that is there now.
    if (leftAlone && !m_identity) m_identity = look.identity;
    if (leftAlone && look.identity == m_identity) {
        Log::Error("FileStore:: Write - {0} {1}, and is not written over", path,
                   m_found == Found::Unreadable ? "could not be read" : "may not be opened");
        return WriteFailure{
            m_found == Found::Unreadable ? WriteProblem::FileUnreadable : WriteProblem::FileNotPermitted, path};
    }
    // The one found at the start has gone. The one there now may be another account's, put there later.
    if (leftAlone) FoundGone();
    if (look.folder || IsNotPermitted(m_folder.Folder(), m_name)) {
        Log::Error("FileStore:: Write - {0} may not be opened, and is not written over", path);
        return WriteFailure{WriteProblem::FileNotPermitted, path};
    }
    return std::nullopt;
}

std::optional<WriteFailure> FileStore::Write() {
    if (std::optional<WriteFailure> failure = m_folder.BeforeWrite()) return failure;
    if (std::optional<WriteFailure> refusal = RefusalToWrite()) return refusal;
    if (const int error = SetDamagedAside(); error != 0) return FailureOf(error);
    const std::string text = TextOf(m_values);
    if (text.size() > kMostBytesWritten) {
        Log::Error("FileStore:: Write - {0} would take {1} bytes, more than it may", PathOf(m_name), text.size());
        return WriteFailure{WriteProblem::TooLarge, m_folder.Where()};
    }
    if (const WriteResult result = ReplaceFile(m_folder.Folder(), m_name, text); !result) {
        return FailureOf(result.error);
    }
    return std::nullopt;
}

int FileStore::SetDamagedAside() {
    if (m_found != Found::Damaged) return 0;
    std::error_code error;
    // A name taken in the meantime is never replaced: the next free one is taken instead.
    for (int attempt = 0; attempt < 100 && !error; ++attempt) {
        // The player may have moved it away, or put another file in its place.
        const Look look = LookAt(m_folder.Folder(), m_name);
        if (look.IsAbsent() || (look.error == 0 && look.identity != m_identity)) {
            m_found = Found::Read;
            return 0;
        }
        if (look.error != 0) {
            error.assign(look.error, std::generic_category());
            break;
        }
        if (m_aside.empty()) m_aside = NameDamagedCopy(error);
        if (error) break;
        if (const int renamed = m_folder.Folder().Rename(m_name, m_aside, false); renamed == EEXIST) {
            m_aside.clear();
        } else {
            error.assign(renamed, std::generic_category());
            if (!error) break;
        }
    }
    if (!error && m_aside.empty()) error.assign(EEXIST, std::generic_category());
    if (error) {
        Log::Error("FileStore:: SetDamagedAside - {0} is damaged and cannot be set aside: {1}. It is not written over.",
                   PathOf(m_name), error.message());
        return error.value();
    }
    Log::Error("FileStore:: SetDamagedAside - {0} is damaged and is set aside as {1}", PathOf(m_name), PathOf(m_aside));
    m_found = Found::Read;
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
        Log::Error("FileStore:: KeepApart - no name beside {0} can be looked at: {1}", PathOf(m_name), error.message());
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
    if (!error) {
        const std::string number = numbers.empty() ? std::string("1") : NextNumber(*numbers.rbegin());
        if (number != "1" || numbers.empty()) return CopyPrefix(m_name) + number;
    }
    // A folder that may be searched but not listed, or numbers run out: the first name that is free.
    constexpr int kMostLooks = 10'000;
    std::string number = "1";
    for (int looks = 0; looks < kMostLooks; ++looks, number = NextNumber(number)) {
        const std::string name = CopyPrefix(m_name) + number;
        const Look look = LookAt(m_folder.Folder(), name);
        if (look.IsAbsent()) {
            error.clear();
            return name;
        }
        if (look.error != 0) {
            error.assign(look.error, std::generic_category());
            return {};
        }
    }
    error.assign(EEXIST, std::generic_category());
    return {};
}

void FileStore::DropOldDamagedCopies(const std::string& fresh) const {
    // What a folder that cannot be read through shows may be dropped all the same: a copy with as many newer ones
    // among those is as old among all of them.
    std::error_code error;
    CopyNumbers numbers = DamagedCopies(m_folder.Folder(), m_name, error);
    if (error) {
        Log::Warning("FileStore:: DropOldDamagedCopies - {0} cannot be listed: {1}. Older damaged copies may be kept.",
                     m_folder.Where(), error.message());
    }
    const std::string prefix = CopyPrefix(m_name);
    if (fresh.starts_with(prefix)) numbers.erase(fresh.substr(prefix.size()));
    // Only the plain files that the game set aside: a folder of that name is the player's, with all that it holds.
    std::erase_if(numbers, [&](const std::string& number) { return !IsPlainFile(m_folder.Folder(), prefix + number); });
    while (std::ssize(numbers) > kDamagedCopiesKept - 1) {
        m_folder.Folder().Remove(prefix + *numbers.begin());
        numbers.erase(numbers.begin());
    }
}

std::string FileStore::PathOf(const std::string& name) const {
    return Format("{0}/{1}", m_folder.Where(), name);
}

WriteFailure FileStore::FailureOf(int error) const {
    // No name beside the store is free for what could not be read: the folder itself takes files.
    if (error == EEXIST) return {WriteProblem::FileUnreadable, PathOf(m_name)};
    return FailureIn(error, m_folder.Where());
}

}  // namespace solvarra
