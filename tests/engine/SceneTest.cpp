/*
 * Checks the life of nodes and components: waking, sleeping, routines, destruction, placement,
 * triggers and scene changes. A Probe writes its node's name and what happens to it into a diary
 * shared with the test, so the order of entries shows the order of events. Take hands the diary
 * over and empties it, which also serves to drop entries made while a test sets up. Time passes
 * through Step alone, so waits can be counted in steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Trigger.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down what happens to it.
class Probe final : public Component {
public:
    explicit Probe(Diary& diary) : m_diary(diary) {}

    RoutineHandle Count(float seconds) { return StartRoutine(Counting(seconds)); }
    using Component::StopRoutine;

    // Both may stay unset, as calling an empty Action does nothing.
    Action onDisable;
    Action onCount;

private:
    void Note(const char* what) { m_diary.push_back(GetNode().Name() + what); }
    void Awake() override { Note(" wakes"); }
    void OnDisable() override {
        Note(" sleeps");
        onDisable();
    }
    // Notes once before the first wait, and as the routine runs up to that wait when started,
    // Count leaves an entry at once. The loop has no end; stopping the routine or deactivating the
    // probe ends it.
    Routine Counting(float seconds) {
        for (;;) {
            Note(" counts");
            onCount();
            co_await Seconds(seconds);
        }
    }

    Diary& m_diary;
};

class Scene : public testing::Test {
protected:
    Probe& AddProbe(Node& parent, std::string_view name) { return parent.AddChild(name).Add<Probe>(diary); }
    Diary Take() { return std::exchange(diary, {}); }
    void Step(int count = 1) {
        while (count-- > 0) engine.Step();
    }

    // Declared before the engine and so destroyed after it, which keeps the reference held by each
    // Probe valid for as long as the engine's nodes exist.
    Diary diary;
    Engine engine;
    Node& root = engine.Root();
};

TEST_F(Scene, ComponentsWakeOnceWhenFirstActiveAndChildrenFirst) {
    // A tree that hangs on no root is not active yet, so nothing wakes until Adopt.
    auto tree = std::make_unique<Node>("parent");
    tree->Add<Probe>(diary);
    AddProbe(*tree, "child");
    Probe& hidden = AddProbe(*tree, "hidden");
    hidden.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre());

    Node& parent = root.Adopt(std::move(tree));
    EXPECT_THAT(Take(), ElementsAre("child wakes", "parent wakes"));
    parent.SetActive(false);
    // Switched on beneath a parent that is off, so it does not wake yet. Nor did it sleep above,
    // as it had never been awake.
    hidden.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("parent sleeps", "child sleeps"));
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden wakes"));
}

TEST_F(Scene, DeactivationReachesTheWholeSubtreeBeforeAnyoneIsTold) {
    Probe& parent = AddProbe(root, "parent");
    Probe& first = AddProbe(parent.GetNode(), "first");
    Probe& second = AddProbe(parent.GetNode(), "second");
    // Moving the node among its siblings while they are being told must not make second be skipped
    // or told twice.
    first.onDisable = {&first, [&] {
                           EXPECT_FALSE(second.IsActiveInHierarchy());
                           first.GetNode().SetAsLastSibling();
                       }};
    Take();
    parent.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("parent sleeps", "first sleeps", "second sleeps"));
}

TEST_F(Scene, RoutinesWaitScaledTimeAndEndWithTheirOwnersActivity) {
    Probe& probe = AddProbe(root, "a");
    Take();
    const RoutineHandle slow = probe.Count(0.49F);
    EXPECT_EQ(Take().size(), 1U);
    // The wait of 0.49 seconds takes 30 steps. The 29 here count, the 100 at time scale 0 do not,
    // and the single step after them completes it.
    Step(29);
    Time::SetTimeScale(0);
    Step(100);
    EXPECT_EQ(Take().size(), 0U);
    Time::SetTimeScale(1);
    Step();
    EXPECT_EQ(Take().size(), 1U);

    probe.Count(0);
    probe.StopRoutine(slow);
    Step(40);
    // Count(0) notes once on starting and once in each of the 40 steps, and the stopped routine
    // adds nothing.
    EXPECT_EQ(Take().size(), 41U);

    // The routine switches off its own owner while it runs. Activating the probe again does not
    // revive it, so the five further steps stay silent.
    probe.onCount = {&probe, [&] { probe.SetActive(false); }};
    Step();
    probe.SetActive(true);
    Step(5);
    EXPECT_THAT(Take(), ElementsAre("a counts", "a sleeps"));
}

TEST_F(Scene, AWaitOfWholeStepsEndsOnItsLastStep) {
    // Dividing by the step rate rounds, and summing up steps may round again; neither may end the
    // wait a step early or late.
    for (const int steps : {6, 12, 18, 60, 150, 600}) {
        Probe& probe = AddProbe(root, "a");
        probe.Count(static_cast<float>(steps) / Time::kStepsPerSecond);
        Take();
        Step(steps - 1);
        EXPECT_EQ(Take().size(), 0U) << steps;
        Step();
        EXPECT_EQ(Take().size(), 1U) << steps;
        // Ends this round's routine, so that it adds nothing to the counts of the next.
        probe.SetActive(false);
        Take();
    }
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheStepAndDropsCallbacks) {
    Probe& parent = AddProbe(root, "parent");
    Probe& child = AddProbe(parent.GetNode(), "child");
    child.Count(0);
    const Weak<Probe> handle = &child;
    int calls = 0;
    const Action action{&child, [&] { ++calls; }};

    parent.GetNode().Destroy();
    // The child already goes with its parent, and asking a second time has to do no harm.
    child.GetNode().Destroy();
    // Still runs, because its owner lives until the step ends. The same call after the steps does
    // nothing, which leaves calls at 1.
    action();
    EXPECT_TRUE(handle);
    Step(2);
    action();
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Scene, ACallbackMayReplaceItselfWhileItRuns) {
    Action action;
    // Too long to be stored inside the string object, so the text would be lost if replacing the
    // action destroyed the running callback.
    const std::string captured(100, 'x');
    action = {&root, [&, captured] {
                  action = {&root, [&] { diary.emplace_back("second"); }};
                  diary.push_back(captured);
              }};
    // The first run installs the second callback, the second run uses it up, and the third finds
    // nothing to call.
    for (int i = 0; i < 3; ++i) action.RunOnce();
    EXPECT_THAT(diary, ElementsAre(captured, "second"));
}

TEST_F(Scene, ReparentingAppendsAndKeepsThePositionAskedFor) {
    Node& mirrored = root.AddChild("mirrored", {100, 50});
    mirrored.SetScale({-2, 2});
    mirrored.AddChild("hidden").SetActive(false);
    Node& walker = root.AddChild("walker", {20, 10});

    walker.SetParent(mirrored);
    EXPECT_EQ(walker.ScreenPosition(), Vec2(20, 10));
    // The screen position is kept by working back through the new parent: (20 - 100) / -2 = 40 and
    // (10 - 50) / 2 = -20. Keeping the local position instead puts the walker at (40, -20) on the
    // screen once it is back under the root.
    EXPECT_EQ(walker.LocalPosition(), Vec2(40, -20));
    EXPECT_EQ(walker.SiblingIndex(), 1);
    // An index below 0 is brought to 0; the inactive sibling counts as a place too.
    walker.SetSiblingIndex(-5);
    EXPECT_EQ(walker.SiblingIndex(), 0);

    walker.SetParent(root, Keep::LocalPosition);
    EXPECT_EQ(walker.ScreenPosition(), Vec2(40, -20));
}

TEST_F(Scene, AnchorsAndStretchFollowTheCanvas) {
    Node& corner = root.AddChild("corner", {10, -20}, {100, 40});
    corner.SetAnchor({0, 1});
    corner.SetPivot({0, 1});
    Node& inset = root.AddChild("inset");
    inset.Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});

    // Set after the nodes, which have to follow. The canvas now reaches 400 across and 800 up from
    // its middle, so the corner's pivot lies at (-400 + 10, 800 - 20) = (-390, 780), and the inset
    // ends at 400 - 30 = 370 on the right.
    engine.SetCanvasSize({800, 1600});
    EXPECT_EQ(corner.ScreenRect(), (Rect{{-390, 740}, {-290, 780}}));
    EXPECT_EQ(inset.ScreenRect(), (Rect{{-390, -760}, {370, 780}}));
}

TEST_F(Scene, TriggerAreasSeeCollidersOfOtherLayersComeAndGo) {
    root.AddChild("door", {100, 0}, {40, 40}).Add<TriggerArea>().SetListener({&root, [&](bool entered, Node& other) {
                                                                                  diary.push_back(
                                                                                      other.Name() +
                                                                                      (entered ? " in" : " out"));
                                                                              }});
    Node& cat = root.AddChild("layer", {100, 0}).AddChild("cat", {0, -100}, {20, 20}).Add<Collider>().GetNode();

    // The door covers 20 up and down and the cat 10, so they touch at -25. Moving on to 0 is no
    // new entry, and switching the cat off while inside counts as leaving.
    for (const float y : {-100.0F, -25.0F, 0.0F, 100.0F, 0.0F}) {
        cat.SetLocalPosition({0, y});
        Step();
    }
    cat.SetActive(false);
    Step();
    EXPECT_THAT(diary, ElementsAre("cat in", "cat out", "cat in", "cat out"));
}

TEST(SceneChange, WaitsForTheStepsEndWakesTheRootFirstAndSparesWhatPersists) {
    // Static, so that the scene's builder can use it without a capture.
    static Diary diary;
    diary.clear();
    Engine engine({[](Node& root) {
        root.AddChild("screen").Add<Probe>(diary);
        // Added after the child's probe, yet expected to wake first, unlike in an adopted tree,
        // where children come first.
        root.Add<Probe>(diary);
    }});
    const Weak<Node> old = &engine.Root().AddChild("old");
    const Weak<Node> lasting = &engine.PersistentRoot().AddChild("lasting");

    engine.LoadScene(0);
    // LoadScene only asks for the change; the old nodes live on until the step is over.
    EXPECT_TRUE(old);
    engine.Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(lasting);
    EXPECT_THAT(diary, ElementsAre("Scene wakes", "screen wakes"));
}

}  // namespace
}  // namespace solvarra
