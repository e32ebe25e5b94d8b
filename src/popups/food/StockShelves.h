#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Button;
class QNSpriteAnimation;
class ScrollView;

/// The scrolling cupboard of the stock popups, with five boxes to a shelf.
class StockShelves : public Component {
public:
    static constexpr float ITEM_WIDTH = 125;
    static constexpr float ITEM_HEIGHT = 125;

    /// It shows `height` at a time, and is never shorter than that. A tap beside the boxes goes to `background`.
    void Build(Node& root, Vec2 position, float height, Button& background);

    /// Where the boxes belong.
    Node& Boxes() const { return *m_boxes; }
    /// Puts the active boxes on the shelves in their order, and scrolls to the top.
    void RepositionItemList();

private:
    Node& AddShelf();
    void RefreshShelves(int usedRows, float height);

    ScrollView* m_scrollView = nullptr;
    Node* m_shelves = nullptr;
    Node* m_boxes = nullptr;
    /// Naps on the lowest shelf for as long as that is free.
    QNSpriteAnimation* m_catAni = nullptr;
    float m_minHeight = 0;
};

}  // namespace solvarra
