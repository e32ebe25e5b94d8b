/*
 * Arranges the active boxes in a grid and fits the content's height, the shelves and the cat to
 * them. It has to run again whenever boxes are added or taken away, since it reads them afresh
 * each time.
 */
#include "popups/food/StockShelves.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "popups/food/StockBox.h"

namespace solvarra {

void StockShelves::RepositionItemList() {
    std::vector<Node*> boxes;
    for (int i = 0; i < m_boxes->ChildCount(); ++i) {
        if (m_boxes->Child(i).IsActiveSelf()) boxes.push_back(&m_boxes->Child(i));
    }
    // Rounds up to whole rows: 11 boxes give 15 / 5 = 3.
    const int rows = (static_cast<int>(boxes.size()) + StockBox::kColumns - 1) / StockBox::kColumns;
    const float height = std::max(m_minHeight, static_cast<float>(rows) * ITEM_HEIGHT);

    Node& content = m_scrollView->Content();
    content.SetSize({content.Size().x, height});
    // Moving the centre down by half the height brings the content's top edge to the top of the
    // list; any leftover scrolling is then stopped, or it would carry the list away again.
    content.SetAnchoredPosition({0, -height / 2});
    m_scrollView->StopMoving();
    for (int seq = 0; Node * box : boxes) {
        box->SetLocalPosition(StockBox::GridPosition(seq++, {ITEM_WIDTH, ITEM_HEIGHT}, height));
    }
    RefreshShelves(rows, height);
}

void StockShelves::RefreshShelves(int usedRows, float height) {
    const int count = static_cast<int>(height / ITEM_HEIGHT);
    while (m_shelves->ChildCount() < count) AddShelf();
    // Shelves are kept for reuse, so those beyond the count are only hidden.
    for (int row = 0; row < m_shelves->ChildCount(); ++row) m_shelves->Child(row).SetActive(row < count);

    // At a least height of 840, five rows leave shelf 6 free and the cat shows; six rows hide it.
    // A grid that outgrows that height has no free shelf, so the cat's fixed place still fits.
    m_catAni->SetActive(usedRows < count);
    if (usedRows < count) m_catAni->PlaySpriteAnimation();
}

}  // namespace solvarra
