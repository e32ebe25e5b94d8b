#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class Image;
class ItemPicture;
struct Sprite;

/// One place in a grid of stock: a unit, a free place, or the plus that leads to more room.
class StockBox : public Component {
public:
    enum class eItemType { None, Item, Empty, StandbyAdd };
    /// Gets the box's place.
    using OnClickPurchaseCallback = Callback<int>;

    static constexpr int kColumns = 5;

    /// The centre of box `seq` in a grid of this height, from the grid's centre.
    static Vec2 GridPosition(int seq, Vec2 pitch, float height);

    void Build(Node& root);

    void InitEmpty(int seq);
    void InitStandbyAdd(int seq, OnClickPurchaseCallback callback);
    virtual void OnClickBtn() = 0;

protected:
    void InitItem(int seq, eFoodCategoryType category, int number, eFoodGradeType grade);
    /// The plus only clicks until the tutorial is over.
    void OnClickAdd() const;

    Button* m_btn = nullptr;
    ItemPicture* m_picture = nullptr;
    int m_seq = 0;
    eItemType m_itemType = eItemType::None;

private:
    void Reset(int seq, eItemType itemType);

    Image* m_box = nullptr;
    const Sprite* m_boxSprite = nullptr;
    const Sprite* m_addBoxSprite = nullptr;
    Image* m_iconAdd = nullptr;
    OnClickPurchaseCallback m_onClickPurchaseCallback;
};

}  // namespace solvarra
