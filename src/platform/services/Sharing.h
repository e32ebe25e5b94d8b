#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ServiceError.h"

namespace solvarra {

enum class ShareTarget { FaceBook, Twitter, Instagram, WhatsApp, Sheet };

struct Post {
    std::string jpeg;
    std::string text;
    /// The game's store page; none where there is none to give.
    std::optional<std::string> link;
};

/// Other apps that take a picture of the game, and the system's share sheet.
class ISharing {
public:
    virtual ~ISharing() = default;

    virtual bool IsAvailable(ShareTarget target) const = 0;
    virtual void Share(ShareTarget target, const Post& post, ServiceAnswer answer) = 0;
    /// A still-picture story, which the app takes only from a file.
    virtual void ShareStory(const std::string& picturePath, const std::optional<std::string>& link,
                            ServiceAnswer answer) = 0;
    /// Writes a file of that name into the game's data folder and gives its path; nothing, logged, if it cannot.
    virtual std::optional<std::string> WritePicture(std::string_view fileName, std::string_view jpeg) = 0;
};

}  // namespace solvarra
