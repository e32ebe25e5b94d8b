#pragma once

#include "platform/services/ServiceError.h"

namespace solvarra {

enum class PrivacyOptions { Unknown, NotRequired, Required };

/// Asks the player for consent to the use of their data, where the law wants that.
class IConsent {
public:
    virtual ~IConsent() = default;

    virtual void UpdateInformation(ServiceAnswer answer) = 0;
    virtual void ShowFormIfRequired(ServiceAnswer onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(ServiceAnswer onDismissed) = 0;
    /// Whether there is anything that the player may choose, and so a form of privacy options to show.
    virtual bool HasPrivacyOptions() const = 0;
    virtual PrivacyOptions GetPrivacyOptions() const = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace solvarra
