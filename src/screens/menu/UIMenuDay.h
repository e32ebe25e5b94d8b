#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Button;
class Image;
class Label;
class QNCanvasGroupAnimation;
class QNFadeBounceAnimation;
class QNMoveAnimation;
class QNScaleAnimation;
class QNSizeAnimation;
class QNSparkleAnimation;
class QNTextSizeAnimation;
class QNTweenAnimation;

/// The box that names the kind of day it is. A tap on it opens today's news.
class UIMenuDay : public Component {
public:
    using OnFinishedCallback = Action;

    /// `root` is to cover the screen; `barPosition` is the middle of the top bar on it.
    void Build(Node& root, Vec2 barPosition);

    /// Shows today at once.
    void Init();
    /// The box flies to the middle of the screen, trades yesterday's name for today's, and returns.
    void ResetRestart(OnFinishedCallback callback);

    static std::string GetDayText();

private:
    /// Where the box stands and how large it and its text are.
    struct Pose {
        Vec2 position;
        Vec2 boxSize;
        Vec2 textSize;
        int fontSize;
    };

    static constexpr Pose kInBar{{180, 0}, {340, 70}, {320, 50}, 40};
    static constexpr Pose kEnlarged{{0, -640}, {550, 120}, {520, 100}, 60};

    void Awake() override;
    void ResetBox();
    void ShowText(const std::string& text);
    void ShowBackdrop(bool shown);
    void EnableButton(bool enabled);
    void PlaySpecialDayEffects();
    Routine ChangeDay();
    void Fly(const Pose& from, const Pose& to);
    void ResizeText(const Pose& from, const Pose& to);
    void ShowNextText();
    void OnClickBtn();

    Node* m_rt = nullptr;
    QNMoveAnimation* m_moveAni = nullptr;
    Node* m_backgroundBlock = nullptr;
    QNCanvasGroupAnimation* m_backgroundBlackAni = nullptr;
    Button* m_btnClick = nullptr;
    Image* m_box = nullptr;
    QNSizeAnimation* m_boxAni = nullptr;
    Label* m_text = nullptr;
    QNTextSizeAnimation* m_textAni = nullptr;
    QNTweenAnimation* m_textTweenAni = nullptr;
    QNCanvasGroupAnimation* m_textCanvasAni = nullptr;
    Label* m_nextText = nullptr;
    QNScaleAnimation* m_nextTextScaleAni = nullptr;
    QNFadeBounceAnimation* m_whiteAni = nullptr;
    QNSparkleAnimation* m_sparkleAni = nullptr;

    OnFinishedCallback m_onFinishedCallback;
    bool m_isSpecialDay = false;
};

}  // namespace solvarra
