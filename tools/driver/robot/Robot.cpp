/*
 * Plays in a loop of looking, making one move and waiting a little. PlayDay repeats this, and each
 * Move first lets AnswerPopups deal with what lies on top, then picks the work by the screen that
 * shows: title, market, kitchen, or the menu over the restaurant floor. Tap reports whether a tap
 * was made, and callers chain on that result to fall through to the next choice. Between moves the
 * robot keeps only its notes on today and yesterday, whether the report was seen, and whether it
 * expects a question.
 */
#include "driver/robot/Robot.h"

#include <algorithm>

#include "driver/Driver.h"
#include "driver/robot/Sight.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace solvarra {

using Sight::See;

namespace {

constexpr float kThinkingSeconds = 0.25F;
constexpr float kTapSeconds = 0.12F;
/// Many times what the longest day takes.
constexpr int kMostMovesInDay = 8000;

/// The button that a popup is left by, where that is not its background.
constexpr std::pair<std::string_view, std::string_view> kWaysOut[] = {
    {"CommonPopup", "BtnConfirm"},
    {"CookEffectPopup", "BtnConfirm"},
    {"FreeMaterialPopup", "BtnConfirm"},
    {"LackOfFoodMaterialPopup", "BtnMessage"},
    {"LoadDataPopup", "BtnCancel"},
    {"ReportPopup", "BtnConfirm"},
    {"RestaurantGradeUpgradePopup", "BtnRewardBox"},
    {"ReviewPopup", "BtnCancel"},
    {"TodayNewsPopup", "BtnClose"},
};

// Only direct children count, and a button is taken for the background when it is at least as tall
// as the screen.
const Node* FindBackgroundButton(const Node& under, Vec2 screenSize) {
    for (const Node* child : Sight::Children(&under)) {
        if (child->Get<Button>() && child->Size().y >= screenSize.y) return child;
    }
    return nullptr;
}

// Does not go below a match. An icon counts only directly under a node named Bubble, so other
// nodes named Icon are walked through like the rest.
void CollectBubbleIcons(const Node& under, std::vector<const Node*>& icons, std::vector<const Node*>& plates) {
    for (int i = 0; i < under.ChildCount(); ++i) {
        const Node& child = under.Child(i);
        if (!Sight::Shows(child)) continue;
        if (child.Name() == "BtnCleanPlate") {
            plates.push_back(&child);
        } else if (child.Name() == "Icon" && under.Name() == "Bubble") {
            icons.push_back(&child);
        } else {
            CollectBubbleIcons(child, icons, plates);
        }
    }
}

}  // namespace

bool Robot::PlayDay() {
    m_sawReport = false;
    for (int moves = 0; moves < kMostMovesInDay; ++moves) {
        // Both are needed: an idle morning also shows before the day has begun, and the report
        // shows before the next morning is ready. Only then do today's notes become yesterday's,
        // which budgets and demand are worked out from.
        if (m_sawReport && IsIdleMorning()) {
            m_yesterday = std::exchange(m_today, {});
            m_hasSeenADay = true;
            return true;
        }
        MakeMoves(1);
    }
    return false;
}

void Robot::MakeMoves(int count) {
    for (; count > 0; --count) {
        Move();
        m_driver.Wait(kThinkingSeconds);
    }
}

std::string Robot::Whereabouts() const {
    std::string names;
    // Screen gives null when no popup list shows, which Children turns into an empty list.
    for (const Node* parent : {&m_driver.Root(), Screen("PopupList")}) {
        for (const Node* node : Sight::Children(parent)) names += (names.empty() ? "" : ", ") + node->Name();
    }
    return names;
}

void Robot::Move() {
    // Popups come first, since they lie over the screens. A move spent on one ends here, and the
    // next move looks afresh.
    if (AnswerPopups()) return;
    if (const Node* title = Screen("UITitle")) {
        Tap(See(title, "BtnStart"));
    } else if (Screen("UISolvarra")) {
        Shop();
    } else if (Screen("UICook")) {
        Cook();
    } else if (const Node* market = See(Screen("UIMenu"), "BtnSolvarra")) {
        if (!CanTap(market)) return;
        // The flag is set before the errands start, so they run once a day; the next move that
        // finds the market button taps it.
        if (std::exchange(m_today.ranErrands, true)) {
            Tap(market);
        } else {
            RunErrands();
        }
    } else if (const Node* open = See(Screen("UIMenu"), "BtnOpenRestaurant")) {
        // The tap stands on the left of the "or" so that it is made even when a question is
        // already expected.
        m_expectsQuestion = Tap(open) || m_expectsQuestion;
    } else if (!Tap(See(Screen("UIMenu"), "BtnGoToUICook"))) {
        WorkOnFloor();
    }
}

Node* Robot::Screen(std::string_view name) const {
    const Node& root = m_driver.Root();
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (root.Child(i).Name() == name && Sight::Shows(root.Child(i))) return &root.Child(i);
    }
    return nullptr;
}

Node* Robot::Popup(std::string_view name) const {
    const std::vector<Node*> popups = Sight::Children(Screen("PopupList"));
    const auto found = std::ranges::find(popups, name, &Node::Name);
    return found == popups.end() ? nullptr : *found;
}

// Gives 0 while the counter does not show, so a caller then sees no gold to spend.
int Robot::Gold() const {
    return Sight::Number(See(See(Screen("UIMenu"), "GoldGroup"), "Gold")).value_or(0);
}

bool Robot::IsIdleMorning() {
    return !Popup("TodayNewsPopup") && !See(Popup("TutorialPopup"), "BtnMessage") &&
           CanTap(See(Screen("UIMenu"), "BtnSolvarra"));
}

// The button may sit on a parent of the node, so an icon or picture within it can be tapped too.
// TapPoint must also yield a point, which is what Tap dereferences.
bool Robot::CanTap(const Node* node) {
    const Button* button = node ? node->GetInParents<Button>() : nullptr;
    return button && button->IsInteractable() && m_driver.TapPoint(*node);
}

bool Robot::Tap(const Node* node) {
    if (!CanTap(node)) return false;
    m_driver.Tap(*m_driver.TapPoint(*node));
    m_driver.Wait(kTapSeconds);
    return true;
}

// A drag moves by twice `half`, which is the whole offset when that fits. In a view 400 high,
// reach is 170: a node 200 off the centre is brought there by one drag of 200, while one 500 off
// gets a drag of 340 and then another look. A node without a list around it is tapped straight
// away.
bool Robot::ScrollAndTap(const Node* node) {
    constexpr int kMostDrags = 12;
    constexpr float kShortestDrag = 30;
    const ScrollView* list = node ? node->GetInParents<ScrollView>() : nullptr;
    for (int drags = 0; list && drags < kMostDrags; ++drags) {
        const Rect view = list->GetNode().ScreenRect();
        const float offset = view.Centre().y - node->ScreenRect().Centre().y;
        const float reach = view.Size().y / 2 - kShortestDrag;
        if (std::abs(offset) <= reach) break;
        const float half = std::clamp(offset / 2, -reach, reach);
        m_driver.Drag(view.Centre() - Vec2{0, half}, view.Centre() + Vec2{0, half});
    }
    return Tap(node);
}

// Goes from the last child, which is the topmost, downwards. A popup that wants nothing is passed
// over, so one below it can still be answered.
bool Robot::AnswerPopups(const Node* floor) {
    const std::vector<Node*> popups = Sight::Children(Screen("PopupList"));
    for (auto popup = popups.rbegin(); popup != popups.rend() && *popup != floor; ++popup) {
        if (Answer(**popup)) return true;
    }
    return false;
}

bool Robot::Answer(Node& popup) {
    const std::string& name = popup.Name();
    // Without an arrow to tap this is false, and the move goes on to lower popups or to the screen
    // itself.
    if (name == "TutorialPopup") return Tap(See(&popup, "NextArrow"));
    if (name.starts_with("SelectPopup")) {
        // The expected yes is used up only once the tap lands. While the button cannot be tapped
        // yet, the move still counts as spent, so that nothing below the question is touched.
        if (Tap(See(&popup, m_expectsQuestion ? "BtnConfirm" : "BtnCancel"))) m_expectsQuestion = false;
        return true;
    }
    m_sawReport = m_sawReport || name == "ReportPopup";
    // Names are matched by prefix, and the move is spent even if the button takes no tap yet.
    for (const auto& [kind, button] : kWaysOut) {
        if (!name.starts_with(kind)) continue;
        Tap(See(&popup, button));
        return true;
    }
    // What is left is closed by its background, or is an effect that ends by itself.
    const Node* background = FindBackgroundButton(popup, m_driver.Root().Size());
    // The back key is the second choice, used only when the background takes no tap though the
    // closing hint shows. A popup without a background button returns false and blocks nothing
    // below it.
    if (background && !Tap(background) && See(&popup, "CloseText")) m_driver.Back();
    return background != nullptr;
}

void Robot::WorkOnFloor() {
    constexpr int kCallTapsInRow = 3;
    // Back on the floor, a yes that was never asked for is dropped, so that it cannot confirm some
    // later question.
    m_expectsQuestion = false;
    const Node* floor = Screen("UIMyRestaurant");
    if (!floor) return;

    Serve(true);
    Tap(See(See(floor, "BlueCat"), "BtnBody"));
    const Node* bell = See(floor, "BtnCall");
    for (int taps = 0; taps < kCallTapsInRow && Tap(bell); ++taps) continue;
}

// Each lambda returns true once it has tapped, and any_of stops there, so a call makes one
// successful tap at most. The order of the searches is the priority: orders, plates, then
// payments.
bool Robot::Serve(bool takesPayments) {
    // The order must match the Course enumeration, since the index also picks the counter in
    // m_today.served.
    constexpr std::array<std::string_view, CourseCount> kCoursePictures = {"Food", "Drink", "Dessert"};
    const Node* floor = Screen("UIMyRestaurant");
    if (!floor) return false;

    std::vector<const Node*> icons;
    std::vector<const Node*> plates;
    CollectBubbleIcons(*floor, icons, plates);
    const auto takePayment = [this](const Node* icon) { return Sight::Picture(icon) == "IconGold" && Tap(icon); };
    const auto takeOrder = [&](const Node* icon) {
        const std::string_view picture = Sight::Picture(icon);
        for (std::size_t course = 0; course < kCoursePictures.size(); ++course) {
            if (!picture.starts_with(kCoursePictures[course]) || !Tap(icon)) continue;
            // If the order still shows, the cat had its paws full.
            if (!Sight::Shows(*icon)) ++m_today.served[course];
            return true;
        }
        return false;
    };
    const auto clear = [this](const Node* plate) { return Tap(plate); };
    return std::ranges::any_of(icons, takeOrder) || std::ranges::any_of(plates, clear) ||
           (takesPayments && std::ranges::any_of(icons, takePayment));
}

}  // namespace solvarra
