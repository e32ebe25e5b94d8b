/*
 * Runs the consent flow: the information is updated first, and only if that succeeds is the form
 * shown where it is required. Both forms end in OnConsentFormDismissed, which stops at an error
 * and otherwise asks whether advertisements may be requested.
 */
#include "engine/core/Log.h"
#include "platform/services/Consent.h"
#include "platform/services/Services.h"
#include "services/PluginManager.h"

namespace solvarra {
namespace {

// Logs as it tests, so callers need only branch on the result.
bool Failed(const ServiceError& error) {
    if (error) Log::Error("PluginManager_Advertisement:: Consent - error: {0}", *error);
    return error.has_value();
}

}  // namespace

void PluginManager::RequestConsent() {
    const auto onUpdated = [this](const ServiceError& error) {
        if (!Failed(error)) GetServices().consent.ShowFormIfRequired({this, &PluginManager::OnConsentFormDismissed});
    };
    GetServices().consent.UpdateInformation({this, onUpdated});
}

void PluginManager::ShowPrivacyOptionsForm(Action onDismissed) {
    const auto answer = [this, onDismissed = std::move(onDismissed)](const ServiceError& error) {
        // After an error the caller hears nothing, so it must not wait for this callback to go on.
        if (OnConsentFormDismissed(error)) onDismissed();
    };
    GetServices().consent.ShowPrivacyOptionsForm({this, answer});
}

bool PluginManager::OnConsentFormDismissed(const ServiceError& error) {
    if (Failed(error)) return false;
    if (GetServices().consent.CanRequestAds()) Init_Advertisement();
    return true;
}

bool PluginManager::HasPrivacyOptions() const {
    return GetServices().consent.HasPrivacyOptions();
}

bool PluginManager::IsPrivacyOptionsRequired() const {
    return GetServices().consent.GetPrivacyOptions() == PrivacyOptions::Required;
}

}  // namespace solvarra
