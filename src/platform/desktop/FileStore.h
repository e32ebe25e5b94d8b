#pragma once

#include <sys/types.h>

#include <system_error>
#include <utility>

#include "engine/core/Files.h"
#include "platform/KeyValueStore.h"

namespace solvarra {

/// A store kept in one file: a JSON object of texts. A file that cannot be read, is larger than any store would be or
/// holds anything else is set aside beside it as "<path>.damaged-<number>", and the store starts empty; where it
/// cannot be set aside yet, each write tries again first, and fails while it cannot. Of those copies, the newest few
/// are kept. A file that may not be opened is no damaged one, nor is one that the system fails to read, however often
/// it is tried: it is left as it is, and never written over.
class FileStore final : public KeyValueStore {
public:
    /// Far above what the game writes: a late game's store is about 100 kB. A store that would be larger is not
    /// written, so that whatever is written can be read back.
    static constexpr std::size_t kMostBytesWritten = std::size_t{2} << 20;
    static constexpr std::size_t kMostBytesRead = 2 * kMostBytesWritten;
    static constexpr int kDamagedCopiesKept = 5;

    explicit FileStore(std::string path, StoreWatch* watch = nullptr, StoreKind kind = StoreKind::Game);

private:
    std::optional<WriteFailure> Write() override;
    std::string PlaceApart() const override;
    std::optional<WriteFailure> KeepApart(const Map& values, std::string& where) override;

    /// Reads the file into the values. A file that holds anything but a store is told as no plain file; a read that
    /// keeps failing as failed, with its errno in `error`.
    ReadOutcome Read(int& error);
    /// Moves the damaged file out of the way, if it is still there, and answers the errno of a failure, which has been
    /// logged, or 0.
    int SetDamagedAside();
    /// A name that no damaged copy has yet, or the empty one, with the error, if the folder cannot be read through.
    std::string NameDamagedCopy(std::error_code& error) const;
    /// All but the newest few, and never the copy just made.
    void DropOldDamagedCopies(const std::string& fresh) const;

    std::string m_path;
    /// The file that may not be opened, or could not be read, as the device and number that it has on disk.
    std::optional<std::pair<dev_t, ino_t>> m_notPermitted;
    /// The file that could not be read, while it is still to be set aside, and the name chosen for it.
    std::optional<std::pair<dev_t, ino_t>> m_damaged;
    std::string m_aside;
};

}  // namespace solvarra
