#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/local/LocalCloudStore.h"
#include "support/FakeServices.h"

namespace solvarra {

/// Seeded chance that a test can overrule.
class FakeRandom final : public SeededRandom {
public:
    FakeRandom() : SeededRandom(1) {}

    void Reseed(std::uint64_t seed) { static_cast<SeededRandom&>(*this) = SeededRandom(seed); }

    int Int(int min, int max) override {
        if (nextInts.empty() && losesPercentRolls && min == 0 && max == 100) return 99;
        if (nextInts.empty()) return SeededRandom::Int(min, max);
        const int value = nextInts.front();
        nextInts.pop_front();
        return std::clamp(value, min, std::max(min, max - 1));
    }

    /// The next integers drawn, as far as their ranges allow.
    std::deque<int> nextInts;
    /// Keeps chance from bringing special guests, tips and second helpings.
    bool losesPercentRolls = false;
};

/// A device whose every answer a test can set, and which remembers what was asked of it.
class FakePlatform final : public Platform {
public:
    PlatformKind Kind() const override { return kind; }
    DateTime Now() const override { return clock.Now(); }
    IRandom& RandomSource() override { return random; }
    KeyValueStore& Store() override { return store; }
    StoreWatch& Watch() override { return watch; }
    std::string SystemLanguage() const override { return systemLanguage; }
    Reachability GetReachability() const override { return reachability; }
    bool CanVibrate() const override { return vibrates; }
    void Vibrate() override { ++vibrations; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return opensUrls;
    }
    Services GetServices() override { return {games, cloud, notifications, sharing, appStore, consent, plainScreens}; }
    void Update() override {
        if (!answersHeld) answers.Deliver();
    }

    PlatformKind kind = PlatformKind::DevelopmentHost;
    ManualClock clock;
    FakeRandom random;
    StoreWatch watch;
    FakeStore store{&watch, StoreKind::Game};
    std::string systemLanguage = "English";
    Reachability reachability = Reachability::ViaLocalNetwork;
    bool vibrates = true;
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    bool opensUrls = true;

    /// While set, the services' answers are late.
    bool answersHeld = false;
    AnswerQueue answers;
    PlainScreens plainScreens;
    FakeStore records{&watch, StoreKind::Records};
    FakeGameServices games{records, answers, plainScreens};
    FakeStore cloudStore{&watch, StoreKind::Backup};
    LocalCloudStore cloud{cloudStore, answers};
    FakeNotifications notifications{answers};
    FakeSharing sharing{answers};
    FakeAppStore appStore;
    FakeConsent consent{answers};
};

}  // namespace solvarra
