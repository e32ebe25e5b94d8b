/*
 * Turns a share into a JPEG file in the stores' folder. A shared picture gets a free name made
 * from the time, while other callers bring their own name; both go through one write, whose result
 * has an empty path on failure. Outcomes of shares are posted to the answer queue, not called
 * directly.
 */
#include "platform/desktop/FolderSharing.h"

#include <algorithm>
#include <cerrno>

#include "engine/core/Format.h"
#include "platform/Platform.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/SafeFile.h"
#include "platform/local/AnswerQueue.h"
#include "platform/services/Services.h"

namespace solvarra {

void FolderSharing::Share(ShareTarget, const Post& post, ServiceAnswer answer) {
    PictureSaved saved = Write(FreeFileName(), post.jpeg);
    // Taken before the result is moved into the queued call below, which may leave its path empty.
    const bool written = !saved.path.empty();
    m_answers.Post(m_screens.showPictureSaved, std::move(saved));
    m_answers.Post(std::move(answer), written ? ServiceError() : "the picture could not be written");
}

void FolderSharing::ShareStory(const std::string&, const std::optional<std::string>&, ServiceAnswer answer) {
    m_answers.Post(std::move(answer), ServiceError("no app here takes stories"));
}

std::optional<std::string> FolderSharing::WritePicture(std::string_view fileName, std::string_view jpeg) {
    PictureSaved saved = Write(fileName, jpeg);
    if (saved.path.empty()) return std::nullopt;
    return std::move(saved.path);
}

PictureSaved FolderSharing::Write(std::string_view fileName, std::string_view jpeg) {
    // Without a data folder there is nowhere to put it.
    if (!m_folder || jpeg.empty()) return {};
    // The folder is asked before each write, since it may refuse files now though it took them
    // earlier.
    if (std::optional<WriteFailure> failure = m_folder->BeforeWrite()) return {{}, std::move(*failure)};
    const std::string name(fileName);
    if (const WriteResult written = ReplaceFile(m_folder->Folder(), name, jpeg); !written) {
        return {{}, FailureIn(written.error, m_folder->Where())};
    }
    return {Format("{0}/{1}", m_folder->Where(), name)};
}

// Must accept whatever FreeFileName makes: "picture-20240305-140709-2.jpg" leaves
// "20240305-140709-2", digits and dashes, and passes. "picture-.jpg" leaves nothing and is refused
// by the length check.
bool FolderSharing::IsPictureName(std::string_view name) {
    constexpr std::string_view kStart = "picture-";
    constexpr std::string_view kEnd = ".jpg";
    if (name.size() <= kStart.size() + kEnd.size() || !name.starts_with(kStart) || !name.ends_with(kEnd)) return false;
    name = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
    return std::ranges::all_of(name, [](char letter) { return letter == '-' || (letter >= '0' && letter <= '9'); });
}

std::string FolderSharing::FreeFileName() const {
    const DateTime::Parts now = Platform::Instance().Now().ToParts();
    const std::string stem = Format("picture-{0}{1:00}{2:00}-{3:00}{4:00}{5:00}", now.year, now.month, now.day,
                                    now.hour, now.minute, now.second);
    std::string name = stem + ".jpg";
    // Whatever stands at a name, or may, keeps it.
    for (int copy = 2; copy < 1000 && m_folder && (m_folder->Folder().Look(name) || errno != ENOENT); ++copy) {
        name = Format("{0}-{1}.jpg", stem, copy);
    }
    return name;
}

}  // namespace solvarra
