#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/SoundTypes.h"
#include "framework/UpdateManager.h"

namespace solvarra {

class QNCanvasGroupAnimation;
class QNTweenAnimation;

/// The game's name, which pops up piece by piece.
class UITitleLogo : public Component, public IUpdateable {
public:
    using OnFinishedTitleAnimationCallback = Action;

    /// The callback runs as the last piece appears.
    void Init(OnFinishedTitleAnimationCallback callback);
    void QN_OnUpdate() override;

protected:
    struct Beat {
        Vec2 position;
        eSoundEffectType sound;
        /// Until the next piece, in seconds.
        float pause;
    };

    /// One piece for each beat, with the pictures `art`01, `art`02 and so on.
    void BuildPieces(Node& root, std::string_view art, std::span<const Beat> beats);

private:
    struct Piece {
        Beat beat;
        QNTweenAnimation* tweenAni;
        QNCanvasGroupAnimation* canvasGroupAni;
    };

    void OnDisable() override { LeaveTickList(); }

    std::vector<Piece> m_pieces;
    OnFinishedTitleAnimationCallback m_onFinishedTitleAnimationCallback;
    std::size_t m_pauseTimeSeq = 0;
    float m_time = 0;
    float m_pauseTime = 0;
};

/// The logo of every language but Korean.
class UITitleEnglish : public UITitleLogo {
public:
    void Build(Node& root);
};

/// The Korean logo, a syllable at a time.
class UITitleKorean : public UITitleLogo {
public:
    void Build(Node& root);
};

}  // namespace solvarra
