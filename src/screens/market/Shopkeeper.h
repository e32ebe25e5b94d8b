#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/anim/PendingActions.h"

namespace solvarra {

class QNSpriteAnimation;
class QNTrigger;
class ShopkeeperData;
class ShopkeeperItem;
class StallBubble;

/// A market stall: its keeper, who greets whoever comes by, and its slots of goods.
class Shopkeeper : public Component {
public:
    /// Builds the stall of this place, where it stays.
    void Build(Node& root, int seatSeq, Node& bubbleLayer);
    /// For a new visit: fills the slots, and after the tutorial offers the next one.
    void Init();

    int seatSeq() const { return m_seatSeq; }
    int GetItemMAXCount() const { return static_cast<int>(m_shopkeeperItems.size()); }

    /// Fills the slot from the stall's stock.
    void EnableShopkeeperItem(int itemSeq);
    /// Makes the slot the "+" slot, if the stall has that many.
    void EnableNextItemAdd(int itemSeq);
    /// After a restock.
    void RefreshShopkeeperItem();

    /// Thanks the buyer, unless the keeper is speaking already.
    void PlayPurchaseCompleteDialog() { Speak(eDialogType::Purchase); }
    void StopAnimation();

private:
    enum class eDialogType { Visit, Purchase };

    static std::string GetSpriteName(int seatSeq);
    static std::string GetDialogText(eDialogType type);
    Vec2 GetItemPosition(int itemSeq) const;

    void Awake() override;
    /// Null, with a warning on behalf of `operation`, if the stall is not open.
    const ShopkeeperData* FindStock(std::string_view operation) const;
    /// Shows it. Null if there is no such slot.
    ShopkeeperItem* ShowSlot(int itemSeq) const;
    void OnTriggerShopEnter(bool isEnter, const std::string& name, const std::string& tag);
    void Speak(eDialogType type);
    void DialogDisappearAnimation();

    /// The special stall has two keepers.
    std::vector<QNSpriteAnimation*> m_characterAnis;
    StallBubble* m_bubble = nullptr;
    std::vector<ShopkeeperItem*> m_shopkeeperItems;
    QNTrigger* m_enterShopTrigger = nullptr;

    int m_seatSeq = 0;
    bool m_isAlreadyShowDialog = false;
    PendingActions m_bubbleTimer;
};

}  // namespace solvarra
