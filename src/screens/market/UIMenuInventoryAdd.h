#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "framework/kit/Pool.h"
#include "screens/market/UIMenuInventoryAddItem.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

/// The layer in which goods fly from the stalls to the bottom bar.
class UIMenuInventoryAdd : public Component {
public:
    using OnFinishedAllAnimationCallback = Action;

    void Build(Node&) {}
    /// Calls off every flight, and what waits for them.
    void Init();

    void PlayAddAnimation(int shopkeeperSeq, int itemSeq, eFoodCategoryType category, eFoodItemType type);
    /// Each landing runs the oldest of these.
    void AddOnFinishedAllAnimationCallback(OnFinishedAllAnimationCallback callback);

private:
    void InitItemList();
    void OnFinishedAnimation(UIMenuInventoryAddItem& item);

    Pool<UIMenuInventoryAddItem> m_items;
    std::deque<OnFinishedAllAnimationCallback> m_onFinishedAllAnimationCallbackList;
    int m_index = 0;
};

}  // namespace solvarra
