#pragma once

#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"
#include "state/upgrades/UpgradeTypes.h"

namespace solvarra {

class Button;
class GoodsPicture;
class Image;
class Label;
class QNScaleBounceAnimation;

/// A slot of a stall. A tap buys one unit into the basket or, on the "+" slot, offers the stall's upgrade.
class ShopkeeperItem : public Component {
public:
    void Build(Node& root);

    void Init(int shopkeeperSeq, int itemSeq, eFoodCategoryType foodCategoryType, eFoodItemType foodItemType,
              eFoodGradeType foodGradeType, eUpgradeType upgradeType, int count, int price);
    void Init_StandByAdd(int shopkeeperSeq, int itemSeq, eUpgradeType upgradeType);

    void OnClickBtn();

private:
    enum class eButtonType { None, Item, Add };

    void Awake() override;
    void SetButtonType(eButtonType type);
    void RefreshPrice();
    void Purchase();
    void ExplainRefusal();

    Button* m_btn = nullptr;
    GoodsPicture* m_goods = nullptr;
    Node* m_priceTag = nullptr;
    /// The tag's colour tells how good the price is.
    Image* m_goldGroup = nullptr;
    Image* m_iconGold = nullptr;
    Label* m_priceText = nullptr;
    QNScaleBounceAnimation* m_iconAddAni = nullptr;

    int m_shopkeeperSeq = 0;
    int m_itemSeq = 0;
    eFoodCategoryType m_foodCategoryType = eFoodCategoryType::None;
    eFoodItemType m_foodItemType = eFoodItemType::None;
    eFoodGradeType m_foodGradeType = eFoodGradeType::None;
    eUpgradeType m_upgradeType = eUpgradeType::None;
    int m_count = 0;
    int m_price = 0;
    eButtonType m_buttonType = eButtonType::None;
};

}  // namespace solvarra
