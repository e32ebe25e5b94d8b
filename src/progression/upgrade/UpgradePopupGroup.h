#pragma once

#include <vector>

#include "progression/upgrade/UpgradePopupItem.h"

namespace solvarra {

class QNMoveAnimation;
class ScrollView;

/// One tab's list of upgrades: the cheapest first, the finished last.
class UpgradePopupGroup : public Component {
public:
    static constexpr float ITEM_HEIGHT = 285;

    void Build(Node& root, eUpgradeType menuType, const UpgradePopupItem::OnClickItemPurchaseCallback& callback);

    void Init(eUpgradeType highlightType);
    /// Points that row out, after scrolling to it if need be. A finished one is not pointed out.
    void RefreshHighLight(eUpgradeType type);
    /// Sorts the rows again, and brings their marks up to date.
    void RefreshItemList();

private:
    void SetSortList();
    void RefreshItemPosition();
    float Height() const { return ITEM_HEIGHT * static_cast<float>(m_itemList.size()); }

    /// Where the first row stands, above the middle of the list's content.
    float m_top = 0;
    ScrollView* m_list = nullptr;
    QNMoveAnimation* m_contentMoveAni = nullptr;
    /// In the order of their types, and as they are shown.
    std::vector<UpgradePopupItem*> m_itemList;
    std::vector<UpgradePopupItem*> m_sortList;
};

}  // namespace solvarra
