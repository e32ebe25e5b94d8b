#include "support/Fit.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace solvarra {
namespace {

/// In canvas units: less than a pixel.
constexpr float kTolerance = 0.5F;

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - kTolerance && inner.min.y >= outer.min.y - kTolerance &&
           inner.max.x <= outer.max.x + kTolerance && inner.max.y <= outer.max.y + kTolerance;
}

bool IsPicture(const Node& node) {
    const auto* image = dynamic_cast<const Image*>(node.GetGraphic());
    return image && image->GetSprite() && image->IsEnabled() && image->Alpha() > 0;
}

/// From the label's own space to the screen, or as it would be without a scale or a turn of its own.
Transform ToScreen(const Node& label, bool asShown) {
    if (asShown) return label.ScreenTransform();
    return label.Parent()->ScreenTransform() * Transform::From(label.LocalPosition(), {1, 1}, 0);
}

/// The picture that a label is written on: the last one drawn before it that holds its box at rest, among its elder
/// siblings, its parent, and so on up.
const Node* Backing(const Node& label) {
    const Rect box = ToScreen(label, false).Bounds(label.LocalRect());
    const auto under = [&box](const Node& node) { return IsPicture(node) && Holds(node.ScreenRect(), box); };
    for (const Node* branch = &label; const Node* parent = branch->Parent(); branch = parent) {
        for (int i = branch->SiblingIndex() - 1; i >= 0; --i) {
            const Node& sibling = parent->Child(i);
            if (sibling.IsActiveInHierarchy() && sibling.GroupAlpha() > 0 && under(sibling)) return &sibling;
        }
        if (under(*parent)) return parent;
    }
    return nullptr;
}

/// Where letters may go on a picture: inside its rim, if it has one.
Rect Room(const Node& picture) {
    const Rect room = dynamic_cast<const Image*>(picture.GetGraphic())->Room();
    const Vec2 at = picture.LocalPosition();
    return picture.ScreenTransform().Bounds({room.min - at, room.max - at});
}

/// What shows of the ink through the windows that clip it below its picture.
Rect Shown(const Node& label, const Node& backing, Rect ink) {
    for (const Node* node = label.Parent(); node && !ink.IsEmpty(); node = node->Parent()) {
        if (node == &backing || node == backing.Parent()) break;
        if (node->Clips()) ink = ink.Intersection(node->ScreenRect());
    }
    return ink;
}

std::string Check(const Label& label, std::string_view text, bool asShown) {
    TextRequest request = label.Request();
    request.text = text;
    const TextMetrics metrics = Resources::Instance().Text().Measure(request);
    const std::string& path = label.GetNode().Path();
    if (!metrics.fits) return Format("{0} ({1} x {2}) cannot hold: {3}", path, request.box.x, request.box.y, text);
    if (metrics.shortened)
        return Format("{0} ({1} x {2}) leaves out the middle of a name in: {3}", path, request.box.x, request.box.y,
                      text);

    const Node* backing = Backing(label.GetNode());
    if (!backing || metrics.ink.IsEmpty()) return {};
    const Vec2 centre = label.GetNode().LocalRect().Centre();
    const Vec2 outline = Vec2{1, 1} * std::max(request.outlineWidth, 0.0F);
    const Rect ink{metrics.ink.min + centre - outline, metrics.ink.max + centre + outline};
    const Rect shown = Shown(label.GetNode(), *backing, ToScreen(label.GetNode(), asShown).Bounds(ink));
    if (shown.IsEmpty() || Holds(Room(*backing), shown)) return {};
    return Format("{0} spills out of {1}: {2}", path, backing->Path(), text);
}

}  // namespace

std::string Misfit(const Label& label) {
    return Check(label, label.Text(), true);
}

std::string MisfitAtRest(const Label& label, std::string_view text) {
    return Check(label, text, false);
}

std::string Placing(const Label& label) {
    const Node& node = label.GetNode();
    const Rect place = node.ScreenRect();
    const Node* backing = Backing(node);
    const Rect room = backing ? Room(*backing) : Rect{};
    return Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9} {10}", node.Size().x, node.Size().y, label.FontSize(),
                  place.min.x, place.min.y, place.max.x, place.max.y, room.min.x, room.min.y, room.max.x, room.max.y);
}

}  // namespace solvarra
