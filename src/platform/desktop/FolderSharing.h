#pragma once

#include "platform/services/Sharing.h"

namespace solvarra {

class AnswerQueue;
class StoreFolder;
struct PictureSaved;
struct PlainScreens;

/// Sharing with no apps to share to: the share sheet writes the picture into the stores' folder and tells the player
/// where.
class FolderSharing final : public ISharing {
public:
    /// Without a folder, no picture is written.
    FolderSharing(StoreFolder* folder, AnswerQueue& answers, const PlainScreens& screens)
        : m_folder(folder), m_answers(answers), m_screens(screens) {}

    bool IsAvailable(ShareTarget target) const override { return target == ShareTarget::Sheet; }
    void Share(ShareTarget target, const Post& post, ServiceAnswer answer) override;
    void ShareStory(const std::string& picturePath, const std::optional<std::string>& link,
                    ServiceAnswer answer) override;
    std::optional<std::string> WritePicture(std::string_view fileName, std::string_view jpeg) override;

    /// Whether the name is one that the game gives a picture that is shared.
    static bool IsPictureName(std::string_view name);

private:
    PictureSaved Write(std::string_view fileName, std::string_view jpeg);
    /// After the time of day, and never that of an earlier picture.
    std::string FreeFileName() const;

    StoreFolder* m_folder;
    AnswerQueue& m_answers;
    const PlainScreens& m_screens;
};

}  // namespace solvarra
