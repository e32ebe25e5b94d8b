#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"

namespace solvarra {

/// Which file a name stood for: its device and number on disk.
struct FileIdentity {
    dev_t device = 0;
    ino_t number = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// What stands at a name: which file, and what kind it is.
struct FoundFile {
    FileIdentity identity;
    bool folder = false;
    bool plain = false;
};

/// The file that an open descriptor stands for, or nothing with errno set.
std::optional<FileIdentity> IdentityOf(int descriptor);

/// What the file system itself says now of the name in the folder, or of the descriptor itself with an empty name and
/// `AT_EMPTY_PATH`, of the parts in `mask`: a view in user space may keep what it said before. None, with errno set,
/// where it cannot be told.
std::optional<struct statx> StatusNow(int folder, const char* name, int flags, unsigned mask);
/// The file that such a status tells of.
FileIdentity IdentityOf(const struct statx& status);
/// One of its times, since 1970.
std::chrono::nanoseconds TimeOf(const struct statx_timestamp& time);

/// An open file or folder, closed with this object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : m_number(number) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }
    void Close();

private:
    int m_number = -1;
};

/// A folder held open: every file in it is read, looked at, renamed and removed through it, by its name alone, so that
/// nothing lands in another folder when the folder's path is moved or given to another folder. No link is followed
/// inside it but by a read that asks to. Each operation leaves the reason of a failure in errno, or answers it.
class OpenFolder {
public:
    OpenFolder() = default;
    /// The folder at that path, following links to it; none, with errno set, where there is no folder. One that may
    /// be written but not listed is opened all the same: it can be neither listed nor synced.
    static OpenFolder At(const std::string& path);

    bool IsOpen() const { return m_folder.IsOpen(); }
    int Number() const { return m_folder.Number(); }

    /// The file of that name, read by the rules of ReadPlainFile.
    FileRead Read(const std::string& name, std::size_t limit, bool followLinks = true) const;
    /// What stands at the name, or nothing with errno set: ENOENT where nothing does.
    std::optional<FoundFile> Look(const std::string& name) const;
    /// Whether the user may read the file of that name; false with errno set where not, or where it cannot be told.
    bool MayRead(const std::string& name) const;
    /// Answers the errno of a failure, or 0. With `replace` false, a file at the new name is never replaced.
    int Rename(const std::string& from, const std::string& to, bool replace = true) const;
    /// Removes the file of that name, never a folder, and answers the errno of a failure, or 0.
    int Remove(const std::string& name) const;
    /// The names in it, as far as it can be read through: `error` is the errno where it could not be read to its end.
    std::vector<std::string> List(int& error) const;
    /// Makes what was renamed in it last through a power cut. False with errno set.
    bool Sync() const;

    /// The folder that the descriptor stands for now, asked of the file system itself and not of what the system
    /// remembers of it: through a view in user space, the descriptor follows the folder's path, and may come to stand
    /// for another folder, or for none. Nothing, with errno set, where it cannot be told.
    std::optional<FileIdentity> Identity() const;
    /// It is seen through a view in user space, whose descriptors may follow their paths to other files.
    bool IsSeenThroughAView() const;
    /// It has been removed: nothing can be written into it again.
    bool IsRemoved() const;
    /// Where it is now, as the system names it.
    std::string Where() const;

private:
    Descriptor m_folder;
};

}  // namespace solvarra
