#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/kit/Theme.h"

namespace solvarra {
class ScrollView;
}

/// The themed pieces that templates are built from. Each adds a named child to `parent`, placed by its centre.
/// Pictures and texts let taps through; panels, lists, buttons and blockers take them.
namespace solvarra::ui {

// Art, named "Group/Name". What is missing is logged as an error, which fails whichever test built the template.

const Sprite* Art(std::string_view art);
/// `art`_01, `art`_02 and so on.
std::vector<const Sprite*> Frames(std::string_view art);
const Sprite* ButtonArt(Tone tone);

// Pictures

/// Stretched to `size`, or at the size it was drawn for. With no art, a place for a sprite that is set later.
Image& Picture(Node& parent, std::string_view name, std::string_view art, Vec2 position = {}, Vec2 size = {});
/// As large as fits a square of this side, in proportion.
Image& Icon(Node& parent, std::string_view name, std::string_view art, Vec2 position, float side);
/// One flat colour over all of the parent.
Image& Fill(Node& parent, std::string_view name, Color color);
/// Black over all of the parent; it stops taps.
Image& Dim(Node& parent, std::string_view name, float alpha = 0.7F);
/// Stops the taps on all of the parent, unseen.
Node& Blocker(Node& parent, std::string_view name);

// Text

/// Takes the language's font when it first becomes active, and the text of `key` if one is given.
Label& Text(Node& parent, std::string_view name, Vec2 position, Vec2 size, const TextStyle& style = kBody,
            std::string_view key = {});

// Surfaces

/// A dialog's cream board. Keep its content 30 units from the edges, and 60 from the top if it has a ribbon.
Node& Panel(Node& parent, std::string_view name, Vec2 position, Vec2 size);
/// The title across a panel's top edge.
Label& Ribbon(Node& panel, std::string_view key, Tone tone = Tone::Red, float width = 420);
/// A sunken, darker area of a panel.
Node& Well(Node& parent, std::string_view name, Vec2 position, Vec2 size);
/// A white, lightly edged row or tile.
Node& Card(Node& parent, std::string_view name, Vec2 position, Vec2 size);
/// A small outlined cream box with round ends, for a figure or a name over the scene.
Node& Pill(Node& parent, std::string_view name, Vec2 position, Vec2 size);
/// A white speech bubble, with a tail below it at `tailX`.
Node& Bubble(Node& parent, std::string_view name, Vec2 position, Vec2 size, float tailX = 0);
/// A track and its fill. Returns the fill, whose fill amount is the progress.
Image& Bar(Node& parent, std::string_view name, Vec2 position, Vec2 size, Tone tone = Tone::Yellow);
/// A vertical list. Its content hangs from the top edge and has its pivot at its centre.
ScrollView& List(Node& parent, std::string_view name, Vec2 position, Vec2 size);

// Buttons

struct LabelledButton {
    Button* button = nullptr;
    Image* face = nullptr;
    Label* label = nullptr;
};

LabelledButton TextButton(Node& parent, std::string_view name, Vec2 position, Vec2 size, Tone tone,
                          std::string_view key = {});
/// A button with an icon before its text.
LabelledButton IconTextButton(Node& parent, std::string_view name, Vec2 position, Vec2 size, Tone tone,
                              std::string_view icon, std::string_view key = {});
/// A square button with an icon.
Button& IconButton(Node& parent, std::string_view name, Vec2 position, float side, Tone tone, std::string_view icon);
/// Makes a picture a button that darkens, with all that is on it, while it is pressed.
Button& MakeButton(Image& face);
/// An unseen button.
Button& TapArea(Node& parent, std::string_view name, Vec2 position, Vec2 size);

}  // namespace solvarra::ui
