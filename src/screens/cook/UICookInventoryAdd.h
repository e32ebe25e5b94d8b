#pragma once

#include "framework/anim/PendingActions.h"
#include "framework/kit/Pool.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class QNFadeAnimation;
class QNMoveAnimation;
class QNTweenAnimation;

/// An ingredient that drops off the countertop and fades.
class UICookInventoryAddItem : public Component {
public:
    void Build(Node& root);
    void Init(Vec2 fromPos, Vec2 toPos, std::string_view spriteName, std::string_view spriteGroup);
    void PlayItemAddAnimation();

private:
    void OnDisable() override { m_pending.Cancel(); }
    void DisappearCanvasGroupAnimation();
    void OnFinishedMoveAnimation();

    QNMoveAnimation* m_moveAni = nullptr;
    Image* m_image = nullptr;
    QNTweenAnimation* m_imageTweenAni = nullptr;
    QNFadeAnimation* m_imageFadeAni = nullptr;
    PendingActions m_pending;
};

/// The layer of the ingredients that have been taken back. They stay on it, faded out, until the next visit.
class UICookInventoryAdd : public Component {
public:
    void Init() { m_itemList.ReturnAll(); }
    void PlayAddAnimation(Vec2 fromPos, Vec2 toPos, eFoodItemType type);

private:
    Pool<UICookInventoryAddItem> m_itemList;
};

}  // namespace solvarra
