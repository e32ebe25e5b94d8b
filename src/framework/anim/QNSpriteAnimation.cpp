#include "framework/anim/QNSpriteAnimation.h"

#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void QNSpriteAnimation::Init(float frameTime, float startPause, bool showsInStartPause, bool loop, float loopPause) {
    framePerSecond = frameTime;
    startPauseTime = startPause;
    startPauseEnable = showsInStartPause;
    isLoop = loop;
    loopPauseTime = loopPause;
}

void QNSpriteAnimation::LoadFrames(std::string_view group, std::string_view name) {
    m_imageArr = ui::Frames(Format("{0}/{1}", group, name));
}

void QNSpriteAnimation::PlaySpriteAnimation(bool isReverse) {
    if (IsPlay()) return;
    Run();
    m_pauseTime = startPauseTime;
    m_isReverse = isReverse;
    m_imageSeq = FirstSeq();

    if (m_imageArr.empty()) {
        Log::Warning("QNSpriteAnimation:: PlaySpriteAnimation - image Arr is null. - name: {0}", GetNode().Name());
    } else if (!NextFrame()) {
        Log::Warning("QNSpriteAnimation:: PlaySpriteAnimation - sprite is null.");
    } else {
        ShowNextFrame(startPauseEnable);
        m_onFinishedAnimationCallback = nullptr;
    }
}

void QNSpriteAnimation::StopSpriteAnimation() {
    m_onFinishedAnimationCallback = nullptr;
    Halt();
}

void QNSpriteAnimation::Advance() {
    if (!TakeStep()) return;
    m_pauseTime = framePerSecond;
    if (!IsSeqInRange()) {
        const Node* parent = GetNode().Parent();
        Log::Warning(
            "QNSpriteAnimation:: QN_OnUpdate - m_imageSeq is over m_imageArr.Length - name: {0}, parent name: {1}",
            GetNode().Name(), parent ? parent->Name() : "");
        m_imageSeq = 0;
        return;
    }
    if (!NextFrame()) {
        Log::Warning("QNSpriteAnimation:: QN_OnUpdate - sprite is null.");
        return;
    }

    ShowNextFrame(true);
    m_imageSeq += m_isReverse ? -1 : 1;
    if (IsSeqInRange()) return;
    m_imageSeq = FirstSeq();
    if (isLoop) {
        m_pauseTime = loopPauseTime;
        return;
    }
    Halt();
    m_onFinishedAnimationCallback();
    m_onFinishedTweenCallback();
}

void QNSpriteAnimation::ShowNextFrame(bool visible) {
    auto* image = m_image.First<Image>(GetNode());
    if (!image) {
        Log::Error("QNSpriteAnimation:: ShowNextFrame - m_image is null. name: {0}", GetNode().Name());
        return;
    }
    image->SetEnabled(visible);
    image->SetSprite(NextFrame());
}

}  // namespace solvarra
