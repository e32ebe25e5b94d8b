#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class CanvasGroup;
class Graphic;

/// Which position a node keeps when it gets a new parent.
enum class Keep { ScreenPosition, LocalPosition };

/// A named rectangle in the scene tree. It owns its components and its children; later children draw on top.
class Node final : public Tracked {
public:
    /// A node outside the scene. Nothing in it wakes until it is adopted, so a template can be built in peace.
    explicit Node(std::string_view name);
    ~Node();

    /// How many nodes there are in all; it shows leaks.
    static int LiveCount();

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    /// The names from below the scene's root down to this node, joined by slashes.
    std::string Path() const;

    // The tree

    Node* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children[static_cast<std::size_t>(index)]; }
    /// The first node of that name below this one, active or not.
    Node* Find(std::string_view name) const;

    Node& AddChild(std::string_view name, Vec2 position = {}, Vec2 size = {});
    /// A child that always covers this node.
    Node& AddStretchedChild(std::string_view name);
    Node& Adopt(std::unique_ptr<Node> child);
    /// Moves the node to the end of `parent`'s children, unless it is one of them already.
    void SetParent(Node& parent, Keep keep = Keep::ScreenPosition);
    /// Takes effect at the end of the step.
    void Destroy();

    int SiblingIndex() const;
    /// Counts inactive siblings too, and clamps.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// To the front.
    void SetAsLastSibling();

    // Activity

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }

    // Components

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Arguments>(arguments)...))));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->m_parent) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }

    /// A node has at most one graphic.
    Graphic* GetGraphic() const { return m_graphic; }
    /// What this node's canvas group, if it has one, multiplies the alpha of its subtree by.
    float GroupAlpha() const;
    /// Whether its subtree is drawn and tapped only inside its rectangle.
    bool Clips() const { return m_clips; }
    void SetClips(bool clips) { m_clips = clips; }

    // Geometry. Anchors and the pivot are fractions of a rectangle; they start at its centre.

    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    void SetLocalPosition(Vec2 position) { m_anchoredPosition = position - AnchorPoint(); }
    /// Of the pivot, from the anchor.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_anchoredPosition = position; }
    /// Of the pivot, from the centre of the screen, in canvas units.
    Vec2 ScreenPosition() const { return ScreenTransform().origin; }
    void SetScreenPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }
    /// Both keep the anchored position.
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Follows the parent's rectangle from now on, inside these margins.
    void Stretch(Borders margins = {});

    /// A negative scale mirrors.
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }
    void SetScale(float scale) { m_scale = {scale, scale}; }
    /// In degrees, anticlockwise.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }

    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Transform LocalTransform() const { return Transform::From(LocalPosition(), m_scale, m_rotation); }
    Transform ScreenTransform() const;
    Rect ScreenRect() const { return ScreenTransform().Bounds(LocalRect()); }

private:
    friend class Engine;
    friend class Input;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    void RefreshActivity();
    void Activate();
    void MarkInactive();
    void TellInactive();
    template <class Visit>
    void ForEachChild(Visit visit);

    std::string m_name;
    std::string m_tag;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Graphic* m_graphic = nullptr;
    CanvasGroup* m_group = nullptr;
    /// Changes whenever the list of children does.
    unsigned m_childrenVersion = 0;

    Vec2 m_anchorMin{0.5F, 0.5F};
    Vec2 m_anchorMax{0.5F, 0.5F};
    Vec2 m_pivot{0.5F, 0.5F};
    Vec2 m_anchoredPosition;
    /// The size beyond what the anchors span.
    Vec2 m_sizeDelta;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;

    bool m_isSceneRoot = false;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    /// Marked inactive, but its components have not heard yet.
    bool m_untold = false;
    bool m_clips = false;
};

/// Makes a node with the component `T`, lets `T::Build(Node&, ...)` fill it, and only then puts it under `parent`.
template <class T, class... Arguments>
T& Instantiate(Node& parent, std::string_view name, Arguments&&... arguments) {
    auto node = std::make_unique<Node>(name);
    T& component = node->Add<T>();
    component.Build(*node, std::forward<Arguments>(arguments)...);
    parent.Adopt(std::move(node));
    return component;
}

}  // namespace solvarra
