/*
 * Stands in for the platform's services in tests: a test sets the public fields to choose the
 * answers, runs the code, then reads the counters and lists to see what was asked. Answers that
 * take a callback are posted to an `AnswerQueue` instead of being called on the spot, so code
 * under test meets them later, as `FakePlatform` delivers the queue in its `Update`. What a call
 * records is there at once, before its answer arrives. The queue is held by reference in the
 * notifications and sharing fakes, and must outlive them.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "platform/KeyValueStore.h"
#include "platform/local/AbsentServices.h"
#include "platform/local/LocalGameServices.h"
#include "platform/services/Sharing.h"

namespace solvarra {

/// A store in memory whose writes a test can make fail.
struct FakeStore final : KeyValueStore {
    using KeyValueStore::KeyValueStore;

    // An empty optional means that the write went well. The path in the failure is only reported;
    // nothing here touches a disk.
    std::optional<WriteFailure> Write() override {
        if (!failing) return std::nullopt;
        return WriteFailure{WriteProblem::DiskFull, "/nowhere"};
    }

    bool failing = false;
};

/// The local player's services, which a test can make fail or fill with rivals.
struct FakeGameServices final : LocalGameServices {
    using LocalGameServices::LocalGameServices;

    // A test can also call this directly, to change the sign-in from outside without adding to
    // `signIns`.
    void ChangeAuth(AuthStatus status, ServiceError error = {}) { m_answers.Post(m_authListener, status, error); }

    void Authenticate() override {
        ++signIns;
        // A set `signInError` decides both the status and the error that goes with it; an empty
        // one signs the player in.
        ChangeAuth(signInError ? AuthStatus::NotAvailable : AuthStatus::Authenticated, signInError);
    }
    void LoadAchievementDescriptions(Answer<std::vector<std::string>> answer) override {
        // The descriptions are posted even when `loadError` is set, so the receiver gets both.
        m_answers.Post(answer, descriptions, loadError);
    }
    void ReportAchievementProgress(const std::string& id, int percent, ServiceAnswer answer) override {
        reports.push_back(id);
        LocalGameServices::ReportAchievementProgress(id, percent, answer);
    }
    void ReportScore(const std::string& boardId, std::int64_t value, ServiceAnswer answer) override {
        // Scores and achievements share one list in the order of the calls: a score of 1200 on
        // board "daily" is kept as "daily 1200", an achievement as its bare id.
        reports.push_back(Format("{0} {1}", boardId, value));
        LocalGameServices::ReportScore(boardId, value, answer);
    }
    void LoadLeaderboards(Answer<std::vector<Leaderboard>> answer) override {
        // `boards` is the switch between the local records and the rivals, here and for the
        // scores. `loadError` does not reach this list.
        if (boards.empty()) return LocalGameServices::LoadLeaderboards(answer);
        m_answers.Post(answer, boards, ServiceError());
    }
    void LoadPlayerCenteredScores(const std::string& boardId, TimeScope scope, int count,
                                  Answer<ScorePage> answer) override {
        if (boards.empty()) return LocalGameServices::LoadPlayerCenteredScores(boardId, scope, count, answer);
        // The board and the count are not looked at: each board gets the same page for a scope. A
        // scope without a page gets an empty one, which is added to `pages`.
        m_answers.Post(answer, pages[scope], loadError);
    }

    ServiceError signInError;
    ServiceError loadError;
    std::vector<std::string> descriptions;
    /// If there are any, these and `pages` are served in place of the local player's records.
    std::vector<Leaderboard> boards;
    std::map<TimeScope, ScorePage> pages;

    int signIns = 0;
    std::vector<std::string> reports;
};

struct FakeNotifications final : INotifications {
    explicit FakeNotifications(AnswerQueue& queue) : answers(queue) {}

    bool IsAvailable() const override { return available; }

    void GetPermission(Callback<NotificationPermission> answer) override { answers.Post(answer, permission); }
    void RequestPermission(Callback<NotificationPermission, const ServiceError&> answer) override {
        ++requests;
        // The player's choice becomes the permission in the same step, so a later `GetPermission`
        // answers with it: by default, Denied turns into Authorized.
        answers.Post(answer, permission = playersChoice, ServiceError());
    }
    void Schedule(const Notification& notification, ServiceAnswer answer) override {
        // The multimap keeps repeats, so a notification scheduled twice under one id shows up as
        // two entries. Neither `available` nor `permission` is checked.
        scheduled.emplace(notification.id, notification.delaySeconds);
        answers.Post(answer, ServiceError());
    }
    // Removes every entry with that id, and does nothing if there is none.
    void Cancel(const std::string& id) override { scheduled.erase(id); }

    AnswerQueue& answers;
    bool available = true;
    NotificationPermission permission = NotificationPermission::Denied;
    NotificationPermission playersChoice = NotificationPermission::Authorized;
    int requests = 0;
    /// The delays by identifier.
    std::multimap<std::string, int> scheduled;
};

struct FakeSharing final : ISharing {
    explicit FakeSharing(AnswerQueue& queue) : answers(queue) {}

    bool IsAvailable(ShareTarget target) const override { return installed.contains(target); }
    void Share(ShareTarget target, const Post& post, ServiceAnswer answer) override {
        // Kept even when `error` is set or the target is not in `installed`, so a test can see
        // what a failed attempt tried to post.
        posts[target] = post;
        answers.Post(answer, error);
    }
    void ShareStory(const std::string& picturePath, const std::optional<std::string>& link,
                    ServiceAnswer answer) override {
        // The picture is looked up by the path that `WritePicture` returned; any other path gives
        // an empty picture and adds an empty entry to `files`.
        Share(ShareTarget::Instagram, {.jpeg = files[picturePath], .link = link}, answer);
    }
    std::optional<std::string> WritePicture(std::string_view fileName, std::string_view jpeg) override {
        // Answers the key of the entry, so "a.jpg" gives "data/a.jpg". A second picture of the
        // same name replaces the first.
        return files.insert_or_assign(Format("data/{0}", fileName), jpeg).first->first;
    }

    AnswerQueue& answers;
    std::set<ShareTarget> installed{ShareTarget::Sheet};
    ServiceError error;
    std::map<std::string, std::string> files;
    /// The latest for each target.
    std::map<ShareTarget, Post> posts;
};

struct FakeAppStore final : IAppStore {
    bool CanAskForReview() const override { return mayAsk; }
    // Counts regardless of `mayAsk`, so a test can catch a request made without asking
    // `CanAskForReview` first.
    void AskForReview() override { ++reviews; }
    void OpenPage(const std::string& appId) override { pages.push_back(appId); }

    bool mayAsk = false;
    int reviews = 0;
    std::vector<std::string> pages;
};

struct FakeConsent final : NoConsentRequired {
    using NoConsentRequired::NoConsentRequired;

    bool HasPrivacyOptions() const override { return hasPrivacyOptions; }
    PrivacyOptions GetPrivacyOptions() const override { return privacyOptions; }
    // Counts the request at once, while `error`, empty by default, goes out through the queue.
    void Answer(ServiceAnswer answer) override {
        ++requests;
        m_answers.Post(answer, error);
    }

    bool hasPrivacyOptions = true;
    PrivacyOptions privacyOptions = PrivacyOptions::NotRequired;
    ServiceError error;
    int requests = 0;
};

}  // namespace solvarra
