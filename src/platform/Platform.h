#pragma once

#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "platform/DateTime.h"

namespace solvarra {

class IRandom;
class KeyValueStore;
class StoreWatch;
struct Services;

enum class PlatformKind { Android, IPhone, DevelopmentHost };

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// The device that the game runs on: everything that would be different on a phone.
class Platform : public Singleton<Platform> {
public:
    virtual ~Platform() = default;

    virtual PlatformKind Kind() const = 0;
    virtual DateTime Now() const = 0;
    virtual IRandom& RandomSource() = 0;
    virtual KeyValueStore& Store() = 0;
    /// Hears how the store, the backup and the records fare.
    virtual StoreWatch& Watch() = 0;
    /// In English: "Korean", "ChineseSimplified", "Unknown".
    virtual std::string SystemLanguage() const = 0;
    virtual Reachability GetReachability() const = 0;
    /// Whether `Vibrate` does anything.
    virtual bool CanVibrate() const = 0;
    virtual void Vibrate() = 0;
    /// Hands the address to the system, and tells whether it was taken.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual Services GetServices() = 0;

    /// Called before every step; answers that were waiting are delivered here.
    virtual void Update() = 0;

    /// The game ends after the running step.
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    bool m_quitRequested = false;
};

}  // namespace solvarra
