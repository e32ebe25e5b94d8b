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

/// The numbers of the damaged copies of `path` that lie beside it, as far as the folder can be read through.
CopyNumbers DamagedCopies(const fs::path& path, std::error_code& error) {
    const std::string prefix = path.filename().string() + ".damaged-";
    CopyNumbers numbers;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view number = std::string_view(name).substr(prefix.size());
        if (!number.empty() && number.front() != '0' &&
            std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; })) {
            numbers.emplace(number);
        }
    }
    return numbers;
}

std::string TextOf(const KeyValueStore::Map& values) {
    return json(values).dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

/// The device and number of the file at `path`, if there is one there.
std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

/// The file is there, but the user may not open it: another account's, say.
bool IsNotPermitted(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

std::string FolderOf(const std::string& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).parent_path().string();
}

WriteFailure FailureOf(int error, const std::string& path) {
    return FailureIn(error, FolderOf(path));
}

}  // namespace

FileStore::FileStore(std::string path, StoreWatch* watch, StoreKind kind)
    : KeyValueStore(watch, kind), m_path(std::move(path)) {
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(m_path, ignored))) return;
    int readError = 0;
    const ReadOutcome outcome = Read(readError);
    if (outcome == ReadOutcome::Read) return;

    m_values.clear();
    if (outcome == ReadOutcome::Failed) {
        // What it holds may well be whole: it is no damaged file, and it is left for a later start to read.
        m_notPermitted = IdentityOf(m_path);
        Log::Error("FileStore:: FileStore - {0} cannot be read now: {1}. It is left as it is.", m_path,
                   std::strerror(readError));
        ReportDamaged(m_path, StoreNewsKind::Unreadable, std::strerror(readError));
        return;
    }
    if (IsNotPermitted(m_path)) {
        m_notPermitted = IdentityOf(m_path);
        Log::Error("FileStore:: FileStore - {0} may not be opened: {1}. It is left as it is.", m_path,
                   std::strerror(EACCES));
        ReportDamaged(m_path, StoreNewsKind::NotPermitted);
        return;
    }
    m_damaged = IdentityOf(m_path);
    m_aside = NameDamagedCopy(ignored);
    // Told before it is moved, so that no end of the process in between loses the news, and told also where it cannot
    // be moved yet.
    ReportDamaged(m_aside.empty() ? m_path : m_aside);
    SetDamagedAside();
}

ReadOutcome FileStore::Read(int& error) {
    // A network home may fail for a moment.
    constexpr int kAttempts = 4;
    auto pause = std::chrono::milliseconds(50);
    for (int attempt = 1;; ++attempt, pause *= 2) {
        m_values.clear();
        error = 0;
        try {
            FileRead read = ReadPlainFile(m_path, kMostBytesRead);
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
    // Also a file that was put there after the start. Once the one found then has gone, the store may be written again.
    if ((m_notPermitted && IdentityOf(m_path) == m_notPermitted) || IsNotPermitted(m_path)) {
        Log::Error("FileStore:: Write - {0} may not be opened, and is not written over", m_path);
        std::error_code ignored;
        return WriteFailure{WriteProblem::FileNotPermitted, fs::absolute(m_path, ignored).string()};
    }
    m_notPermitted.reset();
    if (const int error = SetDamagedAside(); error != 0) return FailureOf(error, m_path);
    const std::string text = TextOf(m_values);
    if (text.size() > kMostBytesWritten) {
        Log::Error("FileStore:: Write - {0} would take {1} bytes, more than it may", m_path, text.size());
        return WriteFailure{WriteProblem::TooLarge, FolderOf(m_path)};
    }
    if (const WriteResult result = ReplaceFile(m_path, text); !result) return FailureOf(result.error, m_path);
    return std::nullopt;
}

int FileStore::SetDamagedAside() {
    // The player may have moved it away, or put another file in its place.
    if (!m_damaged || IdentityOf(m_path) != m_damaged) {
        m_damaged.reset();
        return 0;
    }
    std::error_code error;
    if (m_aside.empty() || IdentityOf(m_aside)) m_aside = NameDamagedCopy(error);
    if (!error && ::rename(m_path.c_str(), m_aside.c_str()) != 0) error.assign(errno, std::generic_category());
    if (error) {
        Log::Error("FileStore:: SetDamagedAside - {0} is damaged and cannot be set aside: {1}. It is not written over.",
                   m_path, error.message());
        return error.value();
    }
    Log::Error("FileStore:: SetDamagedAside - {0} is damaged and is set aside as {1}", m_path, m_aside);
    m_damaged.reset();
    DropOldDamagedCopies(m_aside);
    return 0;
}

std::string FileStore::PlaceApart() const {
    std::error_code ignored;
    return NameDamagedCopy(ignored);
}

std::optional<WriteFailure> FileStore::KeepApart(const Map& values, std::string& where) {
    std::error_code error;
    if (where.empty()) where = NameDamagedCopy(error);
    if (error) {
        Log::Error("FileStore:: KeepApart - {0} cannot be read through: {1}", FolderOf(m_path), error.message());
        return FailureOf(error.value(), m_path);
    }
    const WriteResult result = ReplaceFile(where, TextOf(values));
    // Also when the copy is not yet written: there are never more than a few, whatever fails.
    DropOldDamagedCopies(where);
    if (!result) return FailureOf(result.error, where);
    return std::nullopt;
}

std::string FileStore::NameDamagedCopy(std::error_code& error) const {
    const CopyNumbers numbers = DamagedCopies(m_path, error);
    if (error) return {};
    return Format("{0}.damaged-{1}", m_path, numbers.empty() ? std::string("1") : NextNumber(*numbers.rbegin()));
}

void FileStore::DropOldDamagedCopies(const std::string& fresh) const {
    // What a folder that cannot be read through shows may be dropped all the same: a copy with as many newer ones
    // among those is as old among all of them.
    std::error_code ignored;
    CopyNumbers numbers = DamagedCopies(m_path, ignored);
    const std::string prefix = m_path + ".damaged-";
    if (fresh.starts_with(prefix)) numbers.erase(fresh.substr(prefix.size()));
    while (std::ssize(numbers) > kDamagedCopiesKept - 1) {
        fs::remove_all(prefix + *numbers.begin(), ignored);
        numbers.erase(numbers.begin());
    }
}

}  // namespace solvarra
