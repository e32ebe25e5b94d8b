/*
 * Turns one line of text into an action of the `Driver` and an answer in JSON. `RunCommand` trims
 * the line, and `Run` looks up its first word in `kCommands` and hands the rest to that handler as
 * `Arguments`. The answer starts as "ok": true and a handler may add its findings. A handler that
 * cannot go on throws a `Refusal`, which `RunCommand` turns into "ok": false with the reason;
 * other exceptions pass on to the caller.
 */
#include "driver/Commands.h"

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/Platform.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

using Json = nlohmann::ordered_json;

/// A command that cannot be carried out; its text is the answer.
struct Refusal {
    std::string reason;
};

/// What follows the command's name.
class Arguments {
public:
    // Keeps a view, not a copy, so the line must outlive this object.
    explicit Arguments(std::string_view text) : m_text(Trim(text)) {}

    std::string_view Text() const { return m_text; }

    /// Empty unless they are exactly `count` numbers.
    std::vector<float> TryNumbers(std::size_t count) const {
        std::vector<float> numbers;
        for (const std::string_view word : Split(m_text, ' ')) {
            // Repeated spaces leave empty words, so "10  20" still counts as two numbers.
            if (word.empty()) continue;
            const std::optional<float> number = ParseFloat(word);
            if (!number) return {};
            numbers.push_back(*number);
        }
        return numbers.size() == count ? numbers : std::vector<float>();
    }

    float Amount(float most) const {
        const std::vector<float> numbers = TryNumbers(1);
        // No numbers here means a missing word, one too many or one that is not a number.
        if (numbers.empty() || numbers[0] < 0 || numbers[0] > most) {
            throw Refusal{Format("expected a number from 0 to {0:0}", most)};
        }
        return numbers[0];
    }

private:
    std::string_view m_text;
};

Json Describe(Driver& driver, const Node& node) {
    const Rect rect = node.ScreenRect();
    // Rounded to whole units, in the same coordinates that "tap" and "drag" take.
    const auto pair = [](Vec2 value) { return Json::array({std::lround(value.x), std::lround(value.y)}); };
    Json entry = {{"path", node.Path()}, {"centre", pair(rect.Centre())}, {"size", pair(rect.Size())}};
    const Graphic* graphic = node.GetGraphic();
    // Text and sprite are told only while the graphic is drawn, so the answer does not show what a
    // player could not see.
    if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
        if (const auto* label = node.Get<Label>()) entry["text"] = label->Text();
        if (const auto* image = node.Get<Image>(); image && image->GetSprite()) {
            entry["sprite"] = image->GetSprite()->name;
        }
    }
    const Button* button = node.Get<Button>();
    // The node itself must carry the button. A label on a button says false here, though a tap by
    // the label's name can still reach that button.
    entry["tappable"] = button && button->IsInteractable() && driver.TapPoint(node).has_value();
    return entry;
}

void Wait(Driver& driver, const Arguments& arguments, Json&) {
    constexpr float kMostSeconds = 86400;
    driver.Wait(arguments.Amount(kMostSeconds));
}

void Clock(Driver& driver, const Arguments& arguments, Json&) {
    constexpr float kMostSeconds = 1e9F;
    // The wall clock moves in whole seconds, so 1.6 becomes 2. Unlike "wait", this does not step
    // the game.
    driver.AdvanceClock(std::llround(arguments.Amount(kMostSeconds)));
}

void Tap(Driver& driver, const Arguments& arguments, Json&) {
    // Exactly two numbers are a position, and anything else is a name. A tap at a position is
    // answered with success whatever lies there.
    if (const std::vector<float> at = arguments.TryNumbers(2); !at.empty()) {
        driver.Tap(Vec2{at[0], at[1]});
    } else if (!driver.Tap(arguments.Text())) {
        // `Find` tells a node that is visible but out of reach from one that is not there.
        throw Refusal{Format(driver.Find(arguments.Text()) ? "no tap reaches \"{0}\"" : "nothing is named \"{0}\"",
                             arguments.Text())};
    }
}

void Drag(Driver& driver, const Arguments& arguments, Json&) {
    const std::vector<float> at = arguments.TryNumbers(4);
    if (at.empty()) throw Refusal{"expected X Y X Y"};
    driver.Drag({at[0], at[1]}, {at[2], at[3]});
}

void Back(Driver& driver, const Arguments&, Json&) {
    driver.Back();
}

void Shot(Driver& driver, const Arguments& arguments, Json&) {
    if (!driver.Shot(std::string(arguments.Text()))) throw Refusal{Format("cannot write \"{0}\"", arguments.Text())};
}

void Tree(Driver& driver, const Arguments&, Json& answer) {
    // The nodes come back to front, so a later entry lies over an earlier one. The array is set
    // first, so it is there even when nothing is visible.
    Json& nodes = answer["nodes"] = Json::array();
    for (const Node* node : driver.VisibleNodes()) nodes.push_back(Describe(driver, *node));
}

void State(Driver&, const Arguments&, Json& answer) {
    answer["save"] = GameManager::Instance().GetPlainSaveData();
}

void Sounds(Driver& driver, const Arguments&, Json& answer) {
    answer["sounds"] = driver.TakeSounds();
}

void ReadLog(Driver& driver, const Arguments&, Json& answer) {
    Json& lines = answer["log"] = Json::array();
    for (const LogRecorder::Entry& entry : driver.Log().Take()) {
        lines.push_back((entry.level == LogLevel::Error ? "error: " : "warning: ") + entry.text);
    }
}

void Play(Driver& driver, const Arguments& arguments, Json&) {
    constexpr float kMostDays = 10000;
    // A fraction is cut off: 2.9 plays 2 days.
    const int days = static_cast<int>(arguments.Amount(kMostDays));
    for (int day = 1; day <= days; ++day) {
        if (driver.GetRobot().PlayDay()) continue;
        // The days before this one stay played; the game is left where the robot got stuck.
        throw Refusal{Format("stuck on day {0} of {1} at: {2}", day, days, driver.GetRobot().Whereabouts())};
    }
}

struct Command {
    std::string_view name;
    void (*run)(Driver& driver, const Arguments& arguments, Json& answer);
};

// A new command needs a handler of this signature and a row here.
constexpr Command kCommands[] = {
    {"wait", Wait}, {"clock", Clock}, {"tap", Tap},       {"drag", Drag},   {"back", Back}, {"shot", Shot},
    {"tree", Tree}, {"state", State}, {"sounds", Sounds}, {"log", ReadLog}, {"play", Play},
};

Json Run(Driver& driver, std::string_view line) {
    // Without a space the whole line is the name and the arguments are empty. For "tap BtnStart"
    // the name is "tap", and `Arguments` trims the space off the rest.
    const std::string_view name = line.substr(0, line.find(' '));
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        Json answer = {{"ok", true}};
        command.run(driver, Arguments(line.substr(name.size())), answer);
        // Asked after the command has run, so that the answer to the command that made the game
        // quit already says so.
        if (Platform::Instance().QuitRequested()) answer["quit"] = true;
        return answer;
    }
    throw Refusal{Format("unknown command \"{0}\"", name)};
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    Json answer;
    try {
        answer = Run(driver, Trim(line));
    } catch (const Refusal& refusal) {
        answer = {{"ok", false}, {"error", refusal.reason}};
    }
    // An indent of -1 keeps the answer on one line, with line breaks inside texts escaped. Bytes
    // that are not valid UTF-8 are replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace solvarra
