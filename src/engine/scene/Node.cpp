/*
 * Keeps the scene tree: who owns whom, which nodes are active, and where each rectangle lies. A
 * change of parent or of a node's own switch goes through `RefreshActivity`, which wakes or
 * silences the subtree. Hooks may change the tree while that is under way, so flags are set before
 * hooks run and repeated visits do nothing. Positions and sizes are not stored but worked out from
 * the parent on demand, so they follow it without being told.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace solvarra {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node(std::string_view name) : m_name(name) {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

int Node::LiveCount() {
    return liveNodes;
}

std::string Node::Path() const {
    // The root's name is left out: `Play` in `Menu` under the root gives `Menu/Play`.
    return m_parent && !m_parent->m_isSceneRoot ? m_parent->Path() + '/' + m_name : m_name;
}

Node* Node::Find(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
        // Each child's subtree is searched before the next child, so a grandchild under the first
        // child is found before a second child of the same name.
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

Node& Node::AddChild(std::string_view name, Vec2 position, Vec2 size) {
    Node& child = Adopt(std::make_unique<Node>(name));
    child.m_anchoredPosition = position;
    child.m_sizeDelta = size;
    return child;
}

Node& Node::AddStretchedChild(std::string_view name) {
    Node& child = AddChild(name);
    child.Stretch();
    return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *m_children.emplace_back(std::move(child));
    ++m_childrenVersion;
    adopted.m_parent = this;
    // Needs the parent set, as it reads the parent's activity. Under an active parent the new
    // subtree wakes right here.
    adopted.RefreshActivity();
    return adopted;
}

std::unique_ptr<Node> Node::Detach() {
    // The node must have a parent. Its activity is left as it was, for the caller to refresh once
    // it has a new place.
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    ++m_parent->m_childrenVersion;
    m_parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (m_parent == &parent) return;
    // Worked out while the old parent is still set, and applied only under the new one, because
    // anchors are resolved against the current parent.
    const Vec2 position =
        keep == Keep::LocalPosition ? LocalPosition() : parent.ScreenTransform().Unapply(ScreenPosition());
    parent.m_children.push_back(Detach());
    ++parent.m_childrenVersion;
    m_parent = &parent;
    SetLocalPosition(position);
    RefreshActivity();
}

void Node::Destroy() {
    Engine::Instance().m_doomed.emplace_back(this);
}

int Node::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    const auto from = m_parent->m_children.begin() + SiblingIndex();
    const auto to = m_parent->m_children.begin() + std::clamp(index, 0, m_parent->ChildCount() - 1);
    // Only the nodes between the two places shift by one. In A B C D, moving B to index 3 gives A
    // C D B, and moving D to index 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ++m_parent->m_childrenVersion;
}

void Node::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount());
}

void Node::SetActive(bool active) {
    // A node that is hidden and shown again from inside a deactivation still owes its components the first half.
    TellInactive();
    m_activeSelf = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Without a parent only the scene's root can be active, which keeps detached trees asleep.
    const bool active = m_activeSelf && (m_parent ? m_parent->m_activeInHierarchy : m_isSceneRoot);
    if (active == m_activeInHierarchy) return;
    if (active) {
        Activate();
    } else {
        // The whole subtree is marked before any hook runs, so no hook sees a node below this one
        // as still active.
        MarkInactive();
        TellInactive();
    }
}

/// Hooks may add, move and reorder children, so the walk starts over whenever they do; `visit` must not mind that.
template <class Visit>
void Node::ForEachChild(Visit visit) {
    for (std::size_t i = 0; i < m_children.size();) {
        const unsigned version = m_childrenVersion;
        visit(*m_children[i]);
        // Starting over may visit a child twice. `RefreshActivity` and `TellInactive` both return
        // at once if nothing is left to do.
        i = version == m_childrenVersion ? i + 1 : 0;
    }
}

void Node::Activate() {
    // Components still owed a deactivation must hear of it before the flag changes, or they would
    // notice neither half.
    TellInactive();
    m_activeInHierarchy = true;
    const auto wakeComponents = [this] {
        for (std::size_t i = m_components.size(); i-- > 0;) m_components[i]->FollowNode();
    };
    // The root's components wake ahead of the tree, all others after their children. The second
    // pass passes over those that have already heard.
    if (m_isSceneRoot) wakeComponents();
    ForEachChild([](Node& child) { child.RefreshActivity(); });
    wakeComponents();
}

void Node::MarkInactive() {
    if (!std::exchange(m_activeInHierarchy, false)) return;
    m_untold = true;
    for (const auto& child : m_children) child->MarkInactive();
}

void Node::TellInactive() {
    // Cleared first, so a hook that leads back here doesn't start the round again.
    if (!std::exchange(m_untold, false)) return;
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->FollowNode();
    ForEachChild([](Node& child) { child.TellInactive(); });
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_node = this;
    if (auto* graphic = dynamic_cast<Graphic*>(&attached)) {
        assert(!m_graphic);
        m_graphic = graphic;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(&attached)) {
        m_group = group;
    }
    // On an active node this wakes the component at once, so its node and the shortcuts above must
    // be set by now.
    attached.FollowNode();
    return attached;
}

float Node::GroupAlpha() const {
    return m_group ? m_group->Alpha() : 1;
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) return {};
    // The anchor point lies at the pivot's fraction of the anchor span. With both anchors at (1,
    // 1), a centred parent pivot and a parent of 100 by 200, it is (50, 100).
    const Vec2 fromPivot = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot;
    // A centred anchor in a parent with a centred pivot gives zero, which saves asking for sizes
    // all the way up the tree.
    return fromPivot == Vec2() ? Vec2() : m_parent->Size() * fromPivot;
}

Vec2 Node::AnchorSpan() const {
    return m_parent && m_anchorMin != m_anchorMax ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2();
}

void Node::SetScreenPosition(Vec2 position) {
    SetLocalPosition(m_parent ? m_parent->ScreenTransform().Unapply(position) : position);
}

Vec2 Node::Size() const {
    return AnchorSpan() + m_sizeDelta;
}

void Node::SetSize(Vec2 size) {
    // Between anchors that span a parent 100 wide, a width of 80 is stored as -20, and the node
    // goes on growing with its parent.
    m_sizeDelta = size - AnchorSpan();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
}

void Node::Stretch(Borders margins) {
    SetAnchors({0, 0}, {1, 1});
    m_sizeDelta = {-margins.left - margins.right, -margins.top - margins.bottom};
    // Uses the pivot as it is now, so set the pivot first. Margins of 10 left and 20 right with a
    // centred pivot give a size delta of -30 and a position of 10 - 15 = -5.
    m_anchoredPosition = Vec2{margins.left, margins.bottom} + m_sizeDelta * m_pivot;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A width of 100 runs from -50 to 50 with a centred pivot, and from 0 to 100 with the pivot at
    // 0.
    const Vec2 min = -size * m_pivot;
    return {min, min + size};
}

Transform Node::ScreenTransform() const {
    return m_parent ? m_parent->ScreenTransform() * LocalTransform() : LocalTransform();
}

}  // namespace solvarra
