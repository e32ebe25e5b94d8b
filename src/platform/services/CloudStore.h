#pragma once

#include <string_view>

#include "platform/services/ServiceError.h"

namespace solvarra {

/// Texts by key, kept with the player's account.
class ICloudStore {
public:
    struct Listeners {
        ServiceAnswer onUserChange;
        Action onSavedDataChange;
        /// Whether it succeeded.
        Callback<bool> onSynchronizeComplete;
    };

    virtual ~ICloudStore() = default;

    virtual void SetListeners(Listeners listeners) = 0;
    virtual void Synchronize() = 0;
    /// Empty for a key that it does not have.
    virtual std::string Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
    virtual bool IsEmpty() const = 0;
};

}  // namespace solvarra
