#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "floor/visitors/IdleProgram.h"
#include "framework/UpdateManager.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Button;
class Image;
class QNCanvasGroupAnimation;
class QNFadeAnimation;
class QNMoveAnimation;
class QNScaleBounceAnimation;
class QNSpriteAnimation;

/// The cow, which idles about the yard and has a little gold for the player every ten minutes.
///
/// Its parent stands at the floor's origin, level with the doors and below the guests outside; it grazes on the grass
/// in front of the wall.
class Animal : public Component, public IUpdateable {
public:
    static constexpr int kGold = 10;

    void Build(Node& root);
    void Init(eShopItemType itemType);
    void PlayAnimalAnimation();
    void StopAnimation();
    void QN_OnUpdate() override;

    /// Shows or hides the coin if the wait has begun or ended, unless the restaurant is open.
    void RefreshGold();
    /// Shows the coin unless the wait runs.
    void EnableGold();
    void DisableGold();
    /// Meanwhile it keeps out of the band's way.
    void SetMyCharacterFeverTime(bool value) { m_checkMyFeverTime = value; }
    void OnClickAnimal();

private:
    void Awake() override;
    void OnDisable() override { StopAnimation(); }

    void PlayStep(const AnimalAnimationData& step);
    /// Picks a spot nearby, and turns towards it.
    Vec2 GetToPos();
    void CollectGold();

    QNMoveAnimation* m_moveAni = nullptr;
    Image* m_img = nullptr;
    QNSpriteAnimation* m_ani = nullptr;
    Button* m_btn = nullptr;
    QNCanvasGroupAnimation* m_canvasGroupAni = nullptr;
    Node* m_gold = nullptr;
    QNFadeAnimation* m_goldFadeAni = nullptr;
    QNScaleBounceAnimation* m_goldScaleAni = nullptr;
    Button* m_btnGold = nullptr;

    IdleProgram m_idle;
    eShopItemType m_itemType = eShopItemType::None;
    /// Whether the wait for gold ran when the cow last looked.
    bool m_checkGoldTime = false;
    bool m_checkMyFeverTime = false;
};

}  // namespace solvarra
