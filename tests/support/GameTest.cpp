/*
 * Plays the game for a test through `driver`, which Start makes anew and TearDown checks and
 * destroys, so the other steps need a Start first. Steps that wait for or look up a node end in
 * Abort when they fail, and its exception skips the rest of the test. SaveGame stores a game from
 * a bare stage, and a later Start on the same platform finds it there, which is how
 * StartInRestaurant reaches a prepared morning. Popups, TextOf and Shot read the scene as it is at
 * that moment, without waiting.
 */
#include "support/GameTest.h"

#include <cstdlib>

#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/UpdateManager.h"
#include "framework/kit/Kit.h"
#include "shell/GameMain.h"
#include "state/GameManager.h"
#include "support/Fit.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

constexpr std::string_view kExitQuestion = "SelectPopup/Group/Panel/Message/Desc";

/// As much of the main scene's root as popups and animations need.
class Stage final : public Component {
    void Awake() override {
        SetUpdates(Updates::WhileActive);
        GameMain::FirstConnect();
    }

    // No screen is here to run the popups' animations or answer Escape, so the stage does both.
    void Update() override {
        UpdateManager::Instance().QN_OnUpdate();
        if (Engine::Instance().GetInput().BackWentDown()) PopupManager::Instance().Close();
    }
};

void BuildStage(Node& root) {
    root.Add<Stage>();
    // Added before "PopupList", and later children are drawn in front, so whatever a test puts on
    // the stage lies beneath the popups.
    ui::Fill(root, "Stage", Color::Hex(0xA5D879));
    root.AddStretchedChild("PopupList");
}

}  // namespace

void GameScenario::Start(DriverOptions options) {
    // The old game's log is checked before the game goes, so a restart in the middle of a test
    // loses no unexpected line.
    TearDown();
    driver.emplace(Clock(), std::move(options));
}

Node& GameScenario::StartStage() {
    Start({.scenes = {BuildStage}});
    return *driver->Root().Find("Stage");
}

void GameScenario::SaveGame(const Prepare& prepare) {
    StartStage();
    Staging::SaveMorning(prepare);
}

void GameScenario::EnterRestaurant() {
    constexpr float kButtonsSlideIn = 0.6F;
    Tap("BtnStart");
    WaitFor("MyRestaurantGroup");
    // The group is found as soon as it shows, when its buttons may still be on their way.
    Wait(kButtonsSlideIn);
}

void GameScenario::StartInRestaurant(const Prepare& prepare, DriverOptions options) {
    SaveGame(prepare);
    Start(std::move(options));
    EnterRestaurant();
}

void GameScenario::TearDown() {
    // Start calls this before there is a first game, and a test may end without one.
    if (!driver) return;
    // An EXPECT rather than an ASSERT, which would return here and leave the driver alive.
    EXPECT_EQ(driver->Log().TakeLines(), std::vector<std::string>());
    driver.reset();
}

Node& GameScenario::WaitFor(std::string_view name, float seconds) {
    WaitUntil([&] { return Shows(name); }, name, seconds);
    return Expect(name);
}

void GameScenario::WaitUntilGone(std::string_view name, float seconds) {
    // WaitUntil puts its own words before this: "waited in vain for SelectPopup to go".
    WaitUntil([&] { return !Shows(name); }, Format("{0} to go", name), seconds);
}

void GameScenario::Tap(std::string_view name) {
    if (!driver->TapWhenReady(name, kPatience)) Abort(Format("waited in vain for {0} to take a tap", name));
}

void GameScenario::TapOver(std::string_view name) {
    driver->Tap(Expect(name).ScreenRect().Centre());
}

std::vector<std::string> GameScenario::Popups() {
    std::vector<std::string> names;
    const Node& root = Expect("PopupList");
    for (int index = 0; index < root.ChildCount(); ++index) {
        const Node& popup = root.Child(index);
        if (popup.IsActiveSelf() && popup.Get<PopupBase>()) names.push_back(popup.Name());
    }
    return names;
}

std::string GameScenario::TextOf(std::string_view name) {
    const Label* label = Expect(name).Get<Label>();
    if (!label) Abort(Format("{0} is no label", name));
    std::string plain;
    bool inTag = false;
    for (const char letter : label->Text()) {
        // The tag begins before the letter is tested and ends after it, so both brackets are
        // dropped: "<b>Hi</b>" gives "Hi". A '<' that is never closed drops all that follows it.
        inTag = inTag || letter == '<';
        if (!inTag) plain += letter;
        inTag = inTag && letter != '>';
    }
    return plain;
}

bool GameScenario::Played(std::string_view sound) {
    return std::ranges::count(driver->TakeSounds(), sound) > 0;
}

void GameScenario::ExpectExitQuestion(std::string_view when) {
    SCOPED_TRACE(when);
    driver->Back();
    Wait(1);
    ASSERT_TRUE(Shows("SelectPopup"));
    EXPECT_EQ(TextOf(kExitQuestion), Localize("GameExit"));
    Tap("BtnCancel");
    WaitUntilGone("SelectPopup");
}

void GameTest::ExpectQuestionStaysInFrontOf(std::string_view window, std::string_view picture) {
    SCOPED_TRACE(window);
    WaitFor("SelectPopup");
    WaitFor(window);
    Wait(1);
    // Kept to compare with after Escape and, less the question, after Cancel: the same popups must
    // be there in the same order.
    std::vector<std::string> popups = Popups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back(), "SelectPopup") << "the question in front";
    EXPECT_EQ(TextOf(kExitQuestion), Localize("GameExit"));
    if (!picture.empty()) Shot(picture);

    driver->Back();
    Wait(1);
    EXPECT_EQ(Popups(), popups) << "Escape answers the question, and closes nothing";
    // Compared with its markup, which TextOf would strip, since the colour is part of what is
    // expected.
    EXPECT_EQ(WaitFor(kExitQuestion).Get<Label>()->Text(), GameManager::ConvertTextToColor(Localize("GameExit_Again")));
    EXPECT_FALSE(platform.QuitRequested());

    Tap("BtnCancel");
    WaitUntilGone("SelectPopup");
    std::erase(popups, "SelectPopup");
    EXPECT_EQ(Popups(), popups);
    EXPECT_FALSE(platform.QuitRequested());
}

void GameScenario::Shot(std::string_view name) {
    // The labels are checked even when no picture is to be written.
    for (const Node* node : driver->VisibleNodes()) {
        const Label* label = node->Get<Label>();
        if (label && label->IsEnabled() && label->Alpha() > 0) {
            EXPECT_EQ(Misfit(*label), "") << name;
        }
    }
    if (const char* folder = std::getenv("SOLVARRA_SHOTS")) {
        EXPECT_TRUE(driver->Shot(Format("{0}/{1}.png", folder, name)));
    }
}

Node& GameScenario::Expect(std::string_view name) {
    Node* node = driver->Find(name);
    if (!node) Abort(Format("{0} is not on the screen", name));
    return *node;
}

void GameScenario::Abort(const std::string& reason) {
    // Named after the line where the running test is defined, as "failed-120". The picture comes
    // before the throw, while the driver still lives; GoogleTest then reports the exception as the
    // test's failure.
    Shot(Format("failed-{0}", testing::UnitTest::GetInstance()->current_test_info()->line()));
    throw std::runtime_error(reason);
}

}  // namespace solvarra
