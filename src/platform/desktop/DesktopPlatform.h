#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/desktop/FileStore.h"

namespace solvarra {

class IClock;

/// What a desktop run depends on.
struct DesktopSettings {
    std::string dataFolder;
    std::uint64_t seed = 0;
    std::string systemLanguage;
    /// Must outlive the platform.
    const IClock* clock = nullptr;

    /// The user's data folder, locale and clock, and a fresh seed.
    static DesktopSettings FromSystem();
};

/// The name that `Platform::SystemLanguage` has for a locale such as "ko_KR.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

/// A Linux desktop. To the game it is the development host, with a network that is always there.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(DesktopSettings settings);

    PlatformKind Kind() const override { return PlatformKind::DevelopmentHost; }
    DateTime Now() const override;
    IRandom& RandomSource() override { return m_random; }
    KeyValueStore& Store() override { return m_store; }
    std::string SystemLanguage() const override { return m_settings.systemLanguage; }
    Reachability GetReachability() const override { return Reachability::ViaLocalNetwork; }
    void Vibrate() override {}
    bool OpenUrl(const std::string& url) override;

private:
    DesktopSettings m_settings;
    SeededRandom m_random;
    FileStore m_store;
};

}  // namespace solvarra
