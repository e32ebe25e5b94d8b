#pragma once

#include <string>
#include <vector>

#include "framework/PopupBase.h"

namespace solvarra {

class Image;
class QNMoveAnimation;
class QNSpriteAnimation;
struct Sprite;

/// A light that flies to something new and flashes there. Several may fly at once; each closes by itself.
class UseGoldEffectPopup : public PopupBase {
public:
    enum class eLightColorType { Blue, Green, Orange, Pink, White, Yellow };
    enum class eSparkleColorType { Red = 1, Blue, Yellow, Green };
    /// Its number is always 0.
    using OnFinishedMoveAnimationCallback = Callback<int>;

    void Build(Node& root);
    void Show() override;

    /// Positions are from the centre of the screen. The callback runs when the light lands.
    void PlayUseGoldEffectAnimation(Vec2 fromPos, Vec2 toPos, OnFinishedMoveAnimationCallback callback = {});
    /// Each flight starts with a yellow light and a red sparkle, so recolour after starting it.
    void ChangeLightImage(eLightColorType type);
    void ChangeSparkleImage(eSparkleColorType type);
    void SetOnFinishedAnimationCallback(OnFinishedMoveAnimationCallback callback) {
        m_onFinishedMoveAnimationCallback = std::move(callback);
    }

private:
    static std::string GetSparkleSpriteName(eSparkleColorType type);

    void PlayEffectStarAnimation();
    void OnFinishedEffectAnimation();

    Image* m_lightImage = nullptr;
    QNMoveAnimation* m_lightAni = nullptr;
    QNSpriteAnimation* m_sparkleAni = nullptr;
    QNSpriteAnimation* m_starAni = nullptr;
    /// In the order of `eLightColorType`.
    std::vector<const Sprite*> m_lgihtSpriteArr;
    OnFinishedMoveAnimationCallback m_onFinishedMoveAnimationCallback;
};

}  // namespace solvarra
