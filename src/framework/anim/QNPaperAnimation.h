#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "framework/anim/QNAnimation.h"

namespace solvarra {

class QNPaperAnimationItem;

/// A shower of confetti that goes on until it is stopped.
class QNPaperAnimation : public QNAnimation {
public:
    /// Makes confetti that falls through `area`.
    static QNPaperAnimation& Create(Node& parent, std::string_view name, Vec2 position = {}, Vec2 area = {700, 1300});

    void PlayPaperEffectAnimation(float pauseTime = 0);
    /// Fades out, and calls off a start that is still to come.
    void StopPaperEffectAnimation();

private:
    void Start();
    void Advance() override;
    void OnDisable() override;
    void PlayNextPiece(float pauseTime);
    void HidePieces();

    std::vector<QNPaperAnimationItem*> m_itemArr;
    std::size_t m_seq = 0;
};

}  // namespace solvarra
