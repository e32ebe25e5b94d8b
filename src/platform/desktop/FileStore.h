#pragma once

#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/desktop/OpenFolder.h"

namespace solvarra {

/// The folder that a store's file lives in, as the store reaches it.
class StoreFolder {
public:
    virtual ~StoreFolder() = default;

    /// What every file of the store goes through.
    virtual const OpenFolder& Folder() const = 0;
    /// Where the folder is now, for the player.
    virtual std::string Where() const = 0;
    /// Asked before anything is written into the folder: the failure, where nothing may be written into it now.
    virtual std::optional<WriteFailure> BeforeWrite() = 0;
};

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

    /// The file of that name in the folder, which must outlive the store.
    FileStore(StoreFolder& folder, std::string name, StoreWatch* watch, StoreKind kind);
    /// The file at that path, in a folder that is made if need be, and held open by the store alone.
    explicit FileStore(const std::string& path, StoreWatch* watch = nullptr, StoreKind kind = StoreKind::Game);
    ~FileStore() override;

private:
    std::optional<WriteFailure> Write() override;
    std::string PlaceApart() const override;
    std::optional<WriteFailure> KeepApart(const Map& values, std::string& where) override;

    /// Reads the file, and sets it aside if it is damaged.
    void ReadAtStart();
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
    /// The file of that name in the folder, as the player is shown it.
    std::string PathOf(const std::string& name) const;
    WriteFailure FailureOf(int error) const;

    /// The folder of a store that holds its own.
    std::unique_ptr<StoreFolder> m_ownFolder;
    StoreFolder& m_folder;
    std::string m_name;
    /// The file that may not be opened, or could not be read.
    std::optional<FileIdentity> m_notPermitted;
    /// The file that could not be read, while it is still to be set aside, and the name chosen for it.
    std::optional<FileIdentity> m_damaged;
    std::string m_aside;
};

}  // namespace solvarra
