/*
 * Walks the active tree depth first and lets each visible graphic add its commands, parents before
 * children, so the list runs from back to front. Transform, alpha and clip are passed down by
 * value, so siblings don't affect each other.
 */
#include "engine/scene/Compose.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"

namespace solvarra {
namespace {

void Visit(const Node& node, const Transform& parent, float alpha, Rect clip, DrawList& list) {
    if (!node.IsActiveInHierarchy()) return;
    alpha *= node.GroupAlpha();
    const Transform transform = parent * node.LocalTransform();
    if (alpha <= 0 || transform.IsFlat()) return;

    const Graphic* graphic = node.GetGraphic();
    if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
        const Rect rect = node.LocalRect();
        if (transform.Bounds(rect).Overlaps(clip)) {
            // Only the group alpha reaches the children. With a group at 0.5 and a graphic at 0.5,
            // the graphic is drawn at 0.25 and its children start from 0.5.
            const Color tint = graphic->GetColor().WithAlpha(alpha * Clamp01(graphic->Alpha()));
            graphic->Draw({.rect = rect, .transform = transform, .tint = tint, .clip = clip}, list);
        }
    }

    // Narrowed after the node's own graphic is drawn, so a node clips its subtree but not itself.
    if (node.Clips()) clip = clip.Intersection(transform.Bounds(node.LocalRect()));
    if (clip.IsEmpty()) return;
    for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), transform, alpha, clip, list);
}

}  // namespace

void Compose(const Node& root, DrawList& list) {
    list.canvasSize = root.Size();
    list.commands.clear();
    Visit(root, Transform(), 1, root.LocalRect(), list);
}

}  // namespace solvarra
