#pragma once

#include "framework/PopupBase.h"

namespace solvarra {

class QNFadeAnimation;
class QNScaleAnimation;

/// A spotlight: darkens everything but one place, and stops all taps, until it is told to go.
class ConcentrationPopup : public PopupBase {
public:
    using OnAppearAnimationCallback = Action;

    void Build(Node& root);
    void Show() override;

    /// `size` stretches the whole shade, and the spot with it. The callback runs when the spot has closed in.
    void PlayConcentrationAnimation(Vec2 position, Vec2 size, OnAppearAnimationCallback callback);
    /// Fades out and closes.
    void PlayDisappearAnimation();

private:
    Node* m_img = nullptr;
    QNScaleAnimation* m_scaleAni = nullptr;
    QNFadeAnimation* m_fadeAni = nullptr;
};

}  // namespace solvarra
