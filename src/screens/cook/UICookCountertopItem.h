#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class ItemPicture;
class Label;
class QNScaleBounceAnimation;

/// A slot of the countertop. It holds any number of one ingredient, all of one grade.
class UICookCountertopItem : public Component {
public:
    void Build(Node& root, Vec2 position);

    void Init(int seq, bool isEnable);
    /// Empties it.
    void Reset();
    void AddItem(eFoodItemType type, eFoodGradeType gradeType);
    /// Returns how many are left.
    int MinusItem();
    void OnClickBtn() const;

    bool isEnable() const { return m_isEnable; }
    bool IsEmpty() const { return m_currentCount == 0; }
    int currentCount() const { return m_currentCount; }
    eFoodItemType foodItemType() const { return m_foodItemType; }
    eFoodGradeType foodGradeType() const { return m_foodGradeType; }

private:
    void RefreshCount();

    Image* m_box = nullptr;
    ItemPicture* m_picture = nullptr;
    QNScaleBounceAnimation* m_lockAddAni = nullptr;
    Label* m_count = nullptr;

    int m_seq = 0;
    bool m_isEnable = false;
    int m_currentCount = 0;
    eFoodItemType m_foodItemType = eFoodItemType::None;
    eFoodGradeType m_foodGradeType = eFoodGradeType::None;
};

}  // namespace solvarra
