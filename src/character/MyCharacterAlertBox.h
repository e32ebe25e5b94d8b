#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace solvarra {

class Image;
class QNCanvasGroupAnimation;

/// The bubble in which the cat shows what it is about to do. The cat activates and deactivates it.
class MyCharacterAlertBox : public Component {
public:
    void Build(Node& root);

    /// The idle look, unseen.
    void Init();
    /// Over the cat's head.
    void PlayCleanSeat();
    /// Both beside the cat.
    void PlayCookFood();
    void PlayCleanPlate();
    void PlayDisappearAnimation();

private:
    struct Look;

    void Show(const Look& look, std::string_view icon);
    void FadeIn(const Look& look, std::string_view icon);

    QNCanvasGroupAnimation* m_canvasAni = nullptr;
    Node* m_box = nullptr;
    Image* m_image = nullptr;
};

}  // namespace solvarra
