/*
 * Gathers what the game needs from a Unix desktop: a data folder, a random seed, a language name
 * and a clock. FromSystem reads these from the environment, the user's account and the system into
 * one settings object, which the platform object then keeps. The time comes through the clock in
 * those settings, so a caller can supply another one, but it must not be null.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "platform/Clock.h"

namespace solvarra {
namespace {

class SystemClock final : public IClock {
public:
    DateTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and January. A
        // leap second, 60, is cut to 59.
        return DateTime::From({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               std::min(local.tm_sec, 59)})
            .value_or(DateTime());
    }
};

// An unset variable and an empty one look the same to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A relative path would mean another folder for each folder that the game is started from.
bool IsAbsolute(std::string_view path) {
    return path.starts_with('/');
}

/// From the environment, else from the user's account; empty if neither names one by an absolute path.
std::string HomeFolder() {
    if (std::string home = Environment("HOME"); IsAbsolute(home)) return home;
    // sysconf gives -1 where it knows no limit, and the larger value then wins. The entry's
    // strings lie in this buffer, so the path is copied out before it goes.
    std::vector<char> buffer(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
    passwd entry{};
    passwd* found = nullptr;
    // An account that is not found still returns 0, with found left null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return IsAbsolute(found->pw_dir) ? found->pw_dir : std::string();
}

}  // namespace

std::string UserDataFolder() {
    if (const std::string chosen = Environment("XDG_DATA_HOME"); IsAbsolute(chosen)) return chosen + "/solvarra";
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share/solvarra";
}

namespace {

std::string UserLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(name); !locale.empty()) return locale;
    }
    return {};
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // clang-format off
    constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {"zh_TW", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"}, {"zh_MO", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"ar", "Arabic"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
        {"es", "Spanish"},    {"fa", "Persian"},    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},
        {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"ms", "Malay"},
        {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
        {"vi", "Vietnamese"},
    };
    // clang-format on
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view language = withRegion.substr(0, withRegion.find('_'));
    // The first match wins, so the regional Chinese entries must stand before "zh": "zh_TW.UTF-8"
    // is cut to "zh_TW" and matches at once, while "zh_CN" falls through to "zh".
    for (const auto& [code, name] : kLanguages) {
        if (code == withRegion || code == language) return std::string(name);
    }
    return "Unknown";
}

DesktopSettings DesktopSettings::FromSystem() {
    // Static, since the settings keep only a pointer to it.
    static const SystemClock clock;
    return {UserDataFolder(), std::random_device()(), LanguageOfLocale(UserLocale()), &clock};
}

// The seed is read from m_settings because the parameter has been moved from; m_settings must
// therefore be declared before m_random.
DesktopPlatform::DesktopPlatform(DesktopSettings settings)
    : m_settings(std::move(settings)), m_random(m_settings.seed) {}

DateTime DesktopPlatform::Now() const {
    return m_settings.clock->Now();
}

bool DesktopPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("DesktopPlatform:: OpenUrl - {0}", SDL_GetError());
    return false;
}

}  // namespace solvarra
