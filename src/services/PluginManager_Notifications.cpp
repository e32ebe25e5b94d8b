/*
 * Gets permission to notify and schedules the reminders for lunch, evening, the next day and free
 * gold. Init_Notification starts a chain in which the current permission leads either straight to
 * scheduling or first to a request whose answer does. Scheduling works on a fixed set of ids and
 * cancels them before setting them anew, so that repeated calls replace reminders instead of
 * piling them up.
 */
#include "framework/LocalizeManager.h"
#include "platform/Platform.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr TimeSpan kDay = TimeSpan::FromDays(1);
constexpr TimeSpan kLunch = TimeSpan::FromMinutes(12 * 60 + 30);
constexpr TimeSpan kEvening = TimeSpan::FromMinutes(18 * 60 + 30);

// A time that has passed moves to tomorrow: at 13:00 the next 12:30 is tomorrow's, at 12:00 it is
// today's. A time equal to now counts as today.
DateTime Next(TimeSpan timeOfDay, DateTime now) {
    const DateTime today = now.Date() + timeOfDay;
    return today < now ? today + kDay : today;
}

/// Whole days are not counted.
int SecondsUntil(DateTime target, DateTime now) {
    // The remainder drops full days, so a target 25 hours ahead gives 3600.
    return static_cast<int>((target - now).totalSeconds % kDay.totalSeconds);
}

}  // namespace

void PluginManager::Init_Notification() {
    GetServices().notifications.GetPermission({this, &PluginManager::OnFinishedGetNotificationSettings});
}

void PluginManager::OnFinishedGetNotificationSettings(NotificationPermission permission) {
    GameManager& game = GameManager::Instance();
    if (permission == NotificationPermission::Denied) return;
    // Must be read before SetPushPermission overwrites the flag: the old value decides below
    // whether the request is skipped.
    const bool asked = game.pushPermission();
    // The settings' switch shows this flag, and reminders come only while the other is on: the player may have switched
    // them off before they were first asked for, and only the player switches them on again.
    game.SetPushPermission(game.push());
    if (permission == NotificationPermission::Authorized || asked) {
        SettingPushNotification();
        return;
    }
    GetServices().notifications.RequestPermission({this, &PluginManager::OnFinishedRequestPermission});
}

void PluginManager::OnFinishedRequestPermission(NotificationPermission permission, const ServiceError& error) {
    WarnOnError("PluginManager:: OnFinishedRequestPermission")(error);
    if (!error && permission == NotificationPermission::Authorized) SettingPushNotification();
}

bool PluginManager::CanNotify() const {
    return GetServices().notifications.IsAvailable();
}

void PluginManager::SettingPushNotification() {
    const GameManager& game = GameManager::Instance();
    if (!game.push() || Platform::Instance().Kind() == PlatformKind::DevelopmentHost) return;
    // This also clears the free gold reminder, which is not set again below when its conditions
    // fail.
    CancelPushNotification();

    const auto schedule = [this](const char* id, std::string_view bodyKey, int delay) {
        GetServices().notifications.Schedule(
            {id, Localize("AppName"), Localize("AppPushSubTitle"), Localize(bodyKey), delay},
            WarnOnError("PluginManager:: OnFinishedScheduledNotifications"));
    };
    // One reading of the clock serves every delay. With separate readings, a time that Next still
    // placed today could already have passed when SecondsUntil measured it.
    const DateTime now = Platform::Instance().Now();
    schedule("push01", "AppPush01", SecondsUntil(Next(kLunch, now), now));
    schedule("push02", "AppPush02", SecondsUntil(Next(kEvening, now), now));
    schedule("push03", "AppPushNextDay", SecondsUntil(now.Date() + kDay, now));
    const int freeGoldDelay = SecondsUntil(game.getFreeGoldTime(), now);
    if (game.checkGetFreeGoldTime() && freeGoldDelay > 0) schedule("push04", "AppPushFreeGold", freeGoldDelay);
}

void PluginManager::CancelPushNotification() {
    for (const char* id : {"push01", "push02", "push03", "push04"}) GetServices().notifications.Cancel(id);
}

}  // namespace solvarra
