#pragma once

#include "platform/services/ServiceError.h"

namespace solvarra {

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

struct Notification {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string body;
    /// It fires once, after this long.
    int delaySeconds = 0;
};

/// Reminders that the device shows while the game is closed.
class INotifications {
public:
    virtual ~INotifications() = default;

    /// Whether the device shows them at all.
    virtual bool IsAvailable() const = 0;

    virtual void GetPermission(Callback<NotificationPermission> answer) = 0;
    /// For badge, sound and alert, after the platform's own explanation.
    virtual void RequestPermission(Callback<NotificationPermission, const ServiceError&> answer) = 0;
    virtual void Schedule(const Notification& notification, ServiceAnswer answer) = 0;
    virtual void Cancel(const std::string& id) = 0;
};

}  // namespace solvarra
