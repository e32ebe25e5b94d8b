#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/MessageManager.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Badge;
class Button;
class Label;
class QNMoveAnimation;
class QNRotationTweenAnimation;
class QNScaleBounceAnimation;
class QNSpriteAnimation;
class ScrollView;
class UICookCountertop;
class UICookInventoryAdd;
class UICookInventoryItem;

/// The kitchen, where ingredients go from the pantry to the countertop and become dishes.
///
/// What lies on the countertop is only shown there: the stock changes when a result is confirmed, so leaving loses
/// nothing.
class UICook : public Component, public IMessageable {
public:
    using OnFinishedDisappearCallback = Action;

    static constexpr float INVENTORY_ITEM_WIDTH = 130;
    static constexpr float INVENTORY_ITEM_HEIGHT = 130;

    void Build(Node& root);
    void OnMessage(eMessageType msgType, std::string_view msgValue) override;

    /// Before every visit, once it is active.
    void Init();
    void PlayAppearAnimation();
    void PlayDisappearAnimation(OnFinishedDisappearCallback callback);

    void OnClickCook();
    void OnClickClose();
    void OnClickRecipeBook();
    void OnClickFoodList();
    void OnClickInventoryList();

private:
    void Awake() override;
    void BuildDecorations(Node& panel);
    void BuildButtons(Node& panel);

    // The countertop and the cooking.
    void ResetCountertop();
    /// The slot for one more of this ingredient, which is no longer free afterwards; -1 if it may not be put down.
    int GetCountertopEmptySeq(eFoodItemType type, eFoodGradeType gradeType);
    void OnClickInventoryItem(int inventorySeq, eFoodItemType type, eFoodGradeType gradeType);
    void OnClickCountertopItem(int countertopSeq);
    void PlayPlayAddCountertop();
    void OnFinishedAddCountertop(int value);
    void ShowCapacityAlert();
    void ShowUpgradePopup();
    void OnFinishedCook(int foodIndex, int resultCount, eFoodGradeType foodGradeType);
    void OnFinishedPlayFoodAddAnimation(int foodIndex);

    // The buttons' badges.
    void ShowFoodCount();
    void RefreshCurrentFoodCount();
    void RefreshCurrentInventoryCount();
    void RefreshBtnRecipeBook();

    // The pantry: UICookInventory.cpp
    UICookInventoryItem& GetInventoryItem(int seq);
    UICookInventoryItem* GetInventoryItem_Empty(eFoodItemType type) const;
    void RefreshInventoryList();
    /// Lets the pantry grow to the room that has been bought, without disturbing its ingredients.
    void RefreshAddInventoryItem();
    void ShowFreePlaces(int fromSeq);
    void RepositionInventoryItemList();
    void OnClickInventoryItemAdd(int inventorySeq);

    QNMoveAnimation* m_UIMoveAni = nullptr;
    std::array<QNRotationTweenAnimation*, 2> m_swingingDecorations{};
    std::array<QNSpriteAnimation*, 2> m_steamingDecorations{};
    ScrollView* m_inventoryScrollView = nullptr;
    UICookCountertop* m_countertop = nullptr;
    UICookInventoryAdd* m_inventoryAdd = nullptr;

    Button* m_btnCook = nullptr;
    Button* m_btnClose = nullptr;
    Button* m_btnRecipeBook = nullptr;
    Badge* m_btnRecipeBookGold = nullptr;
    Button* m_btnInventory = nullptr;
    QNScaleBounceAnimation* m_btnInventoryScaleAni = nullptr;
    Button* m_btnFood = nullptr;
    QNScaleBounceAnimation* m_btnFoodScaleAni = nullptr;
    Label* m_btnFoodCount = nullptr;

    /// The unlocked slots that hold nothing, in the order in which they will be used.
    std::deque<int> m_emptySeqList;
    std::vector<UICookInventoryItem*> m_inventoryItemList;
    /// The room that the pantry shows.
    int m_inventoryCapacity = 0;
};

}  // namespace solvarra
