#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class QNCanvasGroupAnimation;
class UIMenuBtnAnimation;
class UIMenuBtnGoToMyRestaurant;
class UIMenuInventoryAdd;

/// The market's bottom bar: the way home, and a button for each kind of goods that counts what the basket holds.
/// Its node stands at the centre of the screen.
class UIMenuSolvarra : public Component {
public:
    using OnFinishedInventoryItemAddAnimationCallback = Action;

    /// Where the button of that category stands.
    static Vec2 ButtonPosition(eFoodCategoryType category);

    void Build(Node& root);
    /// With the menu, and again each day.
    void Init();

    void PlayAppearAnimation();
    void PlayDisappearAnimation();

    /// Flies one unit from a stall's slot to its button. The callback replaces one that still waits, and runs when
    /// the next icon lands.
    void PlayInventoryItemAddAnimation(int shopkeeperSeq, int itemSeq, eFoodCategoryType category, eFoodItemType type,
                                       OnFinishedInventoryItemAddAnimationCallback callback);
    /// The same for every unit of the black cat's gifts.
    void PlayInventoryItemAddAnimation(OnFinishedInventoryItemAddAnimationCallback callback);

    void RefreshFoodMaterialCount() { RefreshCount(eFoodCategoryType::FoodMaterial); }
    void RefreshDrinkCount() { RefreshCount(eFoodCategoryType::Drink); }
    void RefreshDessertCount() { RefreshCount(eFoodCategoryType::Dessert); }
    void RefreshInventoryCount();

    void Tutorial_ShowBtnInventory();
    void Tutorial_ShowBtnGoToMyRestaurant();

private:
    UIMenuBtnAnimation& ButtonOf(eFoodCategoryType category) const;
    void ShowButton(eFoodCategoryType category);
    void RefreshCount(eFoodCategoryType category);
    void OnClickInventory(eFoodCategoryType category);
    void OnClickReturnRestaurant() const;

    void Fly(int shopkeeperSeq, int itemSeq, eFoodCategoryType category, eFoodItemType type);
    Routine StartPlayInventoryItemAddAnimation();
    void OnFinishedInventoryItemAddAnimation(eFoodCategoryType category);

    QNCanvasGroupAnimation* m_canvasAni = nullptr;
    UIMenuBtnGoToMyRestaurant* m_btnGoToMyRestaurant = nullptr;
    UIMenuBtnAnimation* m_btnFoodMaterial = nullptr;
    UIMenuBtnAnimation* m_btnDrink = nullptr;
    UIMenuBtnAnimation* m_btnDessert = nullptr;
    UIMenuInventoryAdd* m_inventoryAdd = nullptr;
    OnFinishedInventoryItemAddAnimationCallback m_onFinishedInventoryItemAddAnimation;
};

}  // namespace solvarra
