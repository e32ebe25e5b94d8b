#pragma once

#include <string>

namespace solvarra {

/// The store that the game came from.
class IAppStore {
public:
    virtual ~IAppStore() = default;

    virtual bool CanAskForReview() const = 0;
    virtual void AskForReview() = 0;
    virtual void OpenPage(const std::string& appId) = 0;
};

}  // namespace solvarra
