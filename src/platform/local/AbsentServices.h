/*
 * Gives fixed answers to requests for notifications, a store page and consent. A method that takes
 * a callback posts its result to the shared AnswerQueue, so the caller hears it at a later Deliver
 * and not inside its own call. The queue is held by reference and must outlive the objects that
 * post to it.
 */
#pragma once

#include "platform/local/AnswerQueue.h"
#include "platform/services/AppStore.h"
#include "platform/services/Consent.h"
#include "platform/services/Notifications.h"

// What stands in for the services that have no counterpart away from a phone.
namespace solvarra {

class NoNotifications final : public INotifications {
public:
    explicit NoNotifications(AnswerQueue& answers) : m_answers(answers) {}

    bool IsAvailable() const override { return false; }

    void GetPermission(Callback<NotificationPermission> answer) override {
        m_answers.Post(std::move(answer), NotificationPermission::Denied);
    }
    void RequestPermission(Callback<NotificationPermission, const ServiceError&> answer) override {
        // The empty ServiceError means success: a denial is a valid answer here, not a failed
        // request.
        m_answers.Post(std::move(answer), NotificationPermission::Denied, ServiceError());
    }
    // Unlike the permission calls this one fails, so the caller does not take the notification for
    // planned.
    void Schedule(const Notification&, ServiceAnswer answer) override {
        m_answers.Post(std::move(answer), ServiceError("this device shows no notifications"));
    }
    void Cancel(const std::string&) override {}

private:
    AnswerQueue& m_answers;
};

class NoAppStore final : public IAppStore {
public:
    bool CanAskForReview() const override { return false; }
    void AskForReview() override {}
    void OpenPage(const std::string&) override {}
};

/// Nothing is collected, so there is nothing to consent to.
class NoConsentRequired : public IConsent {
public:
    explicit NoConsentRequired(AnswerQueue& answers) : m_answers(answers) {}

    void UpdateInformation(ServiceAnswer answer) override { Answer(std::move(answer)); }
    void ShowFormIfRequired(ServiceAnswer onDismissed) override { Answer(std::move(onDismissed)); }
    void ShowPrivacyOptionsForm(ServiceAnswer onDismissed) override { Answer(std::move(onDismissed)); }
    bool HasPrivacyOptions() const override { return false; }
    PrivacyOptions GetPrivacyOptions() const override { return PrivacyOptions::NotRequired; }
    // Stays false even after UpdateInformation has succeeded.
    bool CanRequestAds() const override { return false; }

protected:
    // All three consent requests end here, so a subclass changes how they are answered by
    // overriding this alone.
    virtual void Answer(ServiceAnswer answer) { m_answers.Post(std::move(answer), ServiceError()); }

    AnswerQueue& m_answers;
};

}  // namespace solvarra
