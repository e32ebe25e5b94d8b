#pragma once

#include <memory>
#include <optional>
#include <system_error>
#include <utility>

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

/// A store kept in one file: a JSON object of texts. A plain file that holds anything else, or is larger than any
/// store would be, is damaged: it is set aside beside it as "<path>.damaged-<number>", and the store starts empty;
/// where it cannot be set aside yet, each write tries again first, and fails while it cannot. Of those copies, the
/// newest few are kept. A file that may not be opened, a folder at its name, and a file that the system fails to read
/// or look at, however often it is tried, are not damaged: they are left as they are, and never written over while
/// they stand at the name.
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
    /// What the store knows of the file that it found at its name.
    enum class Found {
        /// It was read, or nothing was there: the store is written over it.
        Read,
        /// Left as it is: the user may not open it, or it is a folder.
        NotPermitted,
        /// Left as it is: the system could not read it, or not even look at it, this time.
        Unreadable,
        /// It holds no store, and waits to be set aside under `m_aside`.
        Damaged,
    };

    /// What a read of the file found.
    enum class Content { Store, Damaged, NotPermitted, Unreadable };

    std::optional<WriteFailure> Write() override;
    std::string PlaceApart() const override;
    std::optional<WriteFailure> KeepApart(const Map& values, std::string& where) override;

    /// Reads the file, and sets it aside if it is damaged.
    void ReadAtStart();
    /// Reads the file into the values. A read that keeps failing is told as such, with its errno in `error`.
    Content Read(int& error);
    /// Leaves the file found as it is, and tells the player why.
    void LeaveAlone(Found why, std::optional<FileIdentity> identity, int error);
    /// The file found is no longer at its name: the store is written there.
    void FoundGone();
    /// Why the store may not be written now: a file left as it is still stands at its name, or a file or folder that
    /// may not be opened has taken its place, or the name cannot be looked at.
    std::optional<WriteFailure> RefusalToWrite();
    /// Moves the damaged file out of the way, if it is still there, and answers the errno of a failure, which has been
    /// logged, or 0.
    int SetDamagedAside();
    /// A name that no damaged copy has yet, or the empty one, with the error, if no name beside the store can be
    /// looked at.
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
    Found m_found = Found::Read;
    /// The file found, as it was when it was found; none where not even a look at it worked, until one does.
    std::optional<FileIdentity> m_identity;
    /// Where the damaged file goes.
    std::string m_aside;
};

}  // namespace solvarra
