#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "state/items/ItemTypes.h"

namespace solvarra {

class Image;
class QNFadeBounceAnimation;
class QNScaleBounceAnimation;
class QNSparkleAnimation;
class QNSpriteAnimation;

/// The picture of a dish, ingredient, drink or dessert. From Rare up it glows and sparkles.
class ItemPicture : public Component {
public:
    void Build(Node& root, Vec2 position, float side);

    /// `number` is the item's or the dish's.
    void Show(eFoodCategoryType category, int number, eFoodGradeType grade);
    /// Only the dark shape, for what is still to be discovered.
    void ShowSilhouette(eFoodCategoryType category, int number);
    void Hide() { SetActive(false); }
    /// Until the next `Show`; the sparkles stay.
    void HideGlow();
    /// Until the next `Show`: tinted, with neither glow nor sparkles.
    void Dull(Color tint);
    /// The bounce and the puff of something that has just been put down.
    void PlayLanding();

private:
    void RefreshSparkle(eFoodCategoryType category, int number, eFoodGradeType grade);

    Image* m_image = nullptr;
    QNScaleBounceAnimation* m_imageBounceAni = nullptr;
    Image* m_white = nullptr;
    QNFadeBounceAnimation* m_whiteAni = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;
    QNSpriteAnimation* m_effectAni = nullptr;
};

}  // namespace solvarra
