#pragma once

#include "framework/PopupBase.h"

namespace solvarra {

class QNCanvasGroupAnimation;
class QNSpriteAnimation;

/// The logo that plays once when the game starts, and then fades away.
class LogoPopup : public PopupBase {
public:
    void Build(Node& root);
    void Show() override;

private:
    void OnFinishedAnimation();
    void PlayDisappearAnimation();

    QNSpriteAnimation* m_ani = nullptr;
    QNCanvasGroupAnimation* m_canvasAni = nullptr;
};

}  // namespace solvarra
