#pragma once

#include <vector>

#include "framework/anim/QNAnimation.h"
#include "framework/anim/Targets.h"

namespace solvarra {

class Image;
struct Sprite;

/// Shows a sequence of frames on an image. A play clears the finished callback, so set it afterwards.
class QNSpriteAnimation : public QNAnimation {
public:
    /// See `Targets`; there is one image.
    template <class... Given>
    explicit QNSpriteAnimation(Given&&... image) : m_image(image...) {}

    void Init(float frameTime, float startPause = 0, bool showsInStartPause = true, bool loop = false,
              float loopPause = 0);
    void SetStartPauseTime(float seconds) { startPauseTime = seconds; }
    void SetSpriteImageArr(const std::vector<const Sprite*>& frames) { m_imageArr = frames; }
    /// Takes the frames "Images/<group>/<name>_01", "_02" and so on; it is an error if there are none.
    void LoadFrames(std::string_view group, std::string_view name);
    bool CheckExistSpriteImageArr() const { return !m_imageArr.empty(); }

    /// A running animation ignores this; stop it first.
    void PlaySpriteAnimation(bool isReverse = false);
    /// The current frame stays; the callback is dropped.
    void StopSpriteAnimation();

    void SetOnFinishedAnimationCallback(Action callback) { m_onFinishedAnimationCallback = std::move(callback); }
    using QNAnimation::m_onFinishedAnimationCallback;
    /// For layouts: called after the callback at the end of every run, and never cleared.
    Action m_onFinishedTweenCallback;

    /// Despite its name, the seconds that each frame is shown.
    float framePerSecond = 0.1F;
    float startPauseTime = 0;
    /// Whether the first frame is shown during the start pause.
    bool startPauseEnable = true;
    bool isLoop = false;
    float loopPauseTime = 0;

private:
    void Advance() override;
    void OnDisable() override { StopSpriteAnimation(); }

    int FrameCount() const { return static_cast<int>(m_imageArr.size()); }
    int FirstSeq() const { return m_isReverse ? FrameCount() - 1 : 0; }
    bool IsSeqInRange() const { return m_imageSeq >= 0 && m_imageSeq < FrameCount(); }
    const Sprite* NextFrame() const { return m_imageArr[static_cast<std::size_t>(m_imageSeq)]; }
    void ShowNextFrame(bool visible);

    Targets m_image;
    std::vector<const Sprite*> m_imageArr;
    int m_imageSeq = 0;
    bool m_isReverse = false;
};

}  // namespace solvarra
