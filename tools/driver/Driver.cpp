/*
 * Runs the game step by step and acts on it as a player would. Names are matched against the
 * visible nodes, a hit test finds a point where a tap really arrives, and `Input` pushes the event
 * and steps the game so that it takes effect. `Step` also carries the wall clock along. Pictures
 * go through one `Display`, made when first needed and shared by the engine's own captures and the
 * driver's.
 */
#include "driver/Driver.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "platform/Clock.h"

namespace solvarra {
namespace {

// Puts a parent ahead of its children, which gives the order back to front. A hidden node is left
// out with everything below it, and the root itself is not listed.
void CollectVisible(Node& parent, std::vector<Node*>& nodes) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (!child.IsActiveInHierarchy() || child.GroupAlpha() <= 0) continue;
        nodes.push_back(&child);
        CollectVisible(child, nodes);
    }
}

bool Reaches(const Node* hit, const Node& target) {
    if (!hit) return false;
    // A hit on a button's label also counts for its icon, since both lead to the same button.
    const Button* button = hit->GetInParents<Button>();
    if (button && button == target.GetInParents<Button>()) return true;
    // A tap that ends in another button does not count for what lies around that button.
    while (hit && hit != &target && !hit->Get<Button>()) hit = hit->Parent();
    return hit == &target;
}

}  // namespace

// Matches whole names from the end: for "Panel/BtnConfirm" the node must be "BtnConfirm" and its
// parent "Panel". "Confirm" alone does not match "BtnConfirm".
bool PathEndsWith(const Node& node, std::string_view name) {
    const std::string& own = node.Name();
    if (!name.ends_with(own)) return false;
    name.remove_suffix(own.size());
    if (name.empty()) return true;
    return name.ends_with('/') && node.Parent() && PathEndsWith(*node.Parent(), name.substr(0, name.size() - 1));
}

Driver::Driver(ManualClock& clock, DriverOptions options)
    : m_clock(clock),
      m_width(options.width),
      m_height(options.height),
      m_game(AudioOutput::None, std::move(options.scenes)) {
    // The screen and the canvas size are set before the first step, so that the first scene
    // already finds them.
    m_game.GetEngine().SetScreen(this);
    m_game.GetEngine().SetCanvasSize(Viewport::Fit(m_width, m_height).CanvasSize());
    Step();
}

Driver::~Driver() = default;

int Driver::StepsIn(float seconds) {
    // Rounds, since a float product just below a whole number would otherwise lose a step.
    return static_cast<int>(std::lround(seconds * Time::kStepsPerSecond));
}

void Driver::Step() {
    m_game.Step();
    // The count carries over between calls, so many short waits move the wall clock as far as one
    // long wait of as many steps.
    if (++m_stepsIntoSecond == Time::kStepsPerSecond) {
        m_stepsIntoSecond = 0;
        AdvanceClock(1);
    }
}

void Driver::Wait(float seconds) {
    for (int left = StepsIn(seconds); left > 0; --left) Step();
}

void Driver::AdvanceClock(long long seconds) {
    m_clock.Advance(TimeSpan{seconds});
}

void Driver::Input(InputEvent::Kind kind, Vec2 position) {
    m_game.GetEngine().GetInput().Push({kind, position});
    Step();
}

void Driver::Tap(Vec2 position) {
    // The player sees what they tap, and that is the frame a screen capture must find.
    m_game.GetEngine().ComposeFrame();
    // Down and up each get a step, so a tap takes two.
    Input(InputEvent::Kind::PointerDown, position);
    Input(InputEvent::Kind::PointerUp, position);
}

bool Driver::Tap(std::string_view name) {
    const std::optional<Vec2> point = TapPoint(name);
    if (point) Tap(*point);
    return point.has_value();
}

bool Driver::TapWhenReady(std::string_view name, float seconds) {
    // Things that bob or pulse are never quite still.
    constexpr float kMostDriftInStep = 3;
    std::optional<Vec2> point;
    const auto ready = [&] {
        // `before` is the point of the previous check, so the first check never succeeds. A move
        // from (100, 200) to (100, 204) is 4 and counts as moving; one to (100, 202) passes.
        const std::optional<Vec2> before = std::exchange(point, TapPoint(name));
        if (!point || !before || (*point - *before).Length() > kMostDriftInStep) return false;
        // The hit cannot be null: `TapPoint` has just hit something at this point, and no step
        // came between.
        const Button* button = HitTest(Root(), *point)->GetInParents<Button>();
        return button && button->IsInteractable();
    };
    if (!WaitUntil(ready, seconds)) return false;
    Tap(*point);
    return true;
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 12;
    // The finger rests before it lifts, so that a list stays where it was dragged to.
    constexpr float kRestSeconds = 0.25F;
    Input(InputEvent::Kind::PointerDown, from);
    for (int i = 1; i <= kMoves; ++i) {
        // The last move, 12 of 12, lands on `to` itself.
        Input(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / kMoves));
    }
    Wait(kRestSeconds);
    Input(InputEvent::Kind::PointerUp, to);
}

void Driver::Back() {
    Input(InputEvent::Kind::Back, {});
}

std::vector<Node*> Driver::VisibleNodes() {
    std::vector<Node*> nodes;
    CollectVisible(Root(), nodes);
    return nodes;
}

Node* Driver::Find(std::string_view name) {
    const std::vector<Node*> nodes = VisibleNodes();
    // Backwards, since the last node in the list is the topmost.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (PathEndsWith(**node, name)) return *node;
    }
    return nullptr;
}

std::optional<Vec2> Driver::TapPoint(const Node& node) {
    // From the centre, in fractions of the size.
    constexpr Vec2 kTries[] = {{0, 0},         {0, -0.45F},   {0, 0.45F},      {-0.4F, 0},    {0.4F, 0},
                               {-0.4F, 0.45F}, {0.4F, 0.45F}, {-0.4F, -0.45F}, {0.4F, -0.45F}};
    const Rect rect = node.ScreenRect();
    for (const Vec2 offset : kTries) {
        // The edges are tried when something covers the centre. For a node of 200 by 100 at (360,
        // 740), the second try is (360, 740 - 45), just inside its upper edge.
        const Vec2 point = rect.Centre() + rect.Size() * offset;
        if (Root().LocalRect().Contains(point) && Reaches(HitTest(Root(), point), node)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::TapPoint(std::string_view name) {
    const std::vector<Node*> nodes = VisibleNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!PathEndsWith(**node, name)) continue;
        // A node without such a point is passed over, so a covered one does not hide another of
        // the same name further back.
        if (const std::optional<Vec2> point = TapPoint(**node)) return point;
    }
    return std::nullopt;
}

Display& Driver::GetDisplay() {
    if (!m_display) m_display = std::make_unique<Display>(m_resources, m_width, m_height);
    return *m_display;
}

Bitmap Driver::Capture(const DrawList& frame) {
    return GetDisplay().Capture(frame);
}

Bitmap Driver::Screenshot() {
    return Capture(m_game.GetEngine().ComposeFrame());
}

bool Driver::Shot(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // The flush makes a failed write show in the result; a file that did not open gives false as
    // well.
    return static_cast<bool>(file << EncodePng(Screenshot()) << std::flush);
}

void Driver::DrawFrame() {
    GetDisplay().Draw(m_game.GetEngine().ComposeFrame());
    GetDisplay().Present();
}

}  // namespace solvarra
