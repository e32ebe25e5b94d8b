#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace solvarra {

class CanvasGroup;
class Image;
struct Sprite;

/// The root of the scene between two main scenes, after a change of language or save. It makes the managers forget the
/// old scene, plays a few frames and starts the new one.
class Loading : public Component {
public:
    void Build(Node& root);

private:
    void Awake() override;
    Routine Play();

    Image* m_image = nullptr;
    std::vector<const Sprite*> m_imageArr;
    CanvasGroup* m_canvasGroup = nullptr;
};

}  // namespace solvarra
