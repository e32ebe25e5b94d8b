/*
 * Runs one picture through a rise, a short rest and a call to RiseAgain, where the subclass can
 * start the next rise. Only the timer and the animations keep this going, so Stop ends it by
 * halting them all.
 */
#include "popups/effects/RisingPicture.h"

#include "engine/core/Format.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "framework/kit/Kit.h"

namespace solvarra {

namespace {

constexpr float kRiseTime = 1;
constexpr float kRestTime = 0.1F;
constexpr float kFrameTime = 0.12F;

}  // namespace

void RisingPicture::Build(Node& root, std::string_view frames) {
    m_img = &ui::Picture(root, "Picture", Format("{0}_01", frames));
    m_img->SetActive(false);
    Node& node = m_img->GetNode();
    m_ani = &node.Add<QNSpriteAnimation>();
    m_ani->SetSpriteImageArr(ui::Frames(frames));
    m_ani->Init(kFrameTime, 0, true, true, kFrameTime);
    m_moveAni = &node.Add<QNMoveAnimation>();
    m_fadeAni = &node.Add<QNFadeAnimation>();
    // As long as the rise, so the picture has faded out when it reaches the top.
    m_fadeAni->Init(kRiseTime);
}

void RisingPicture::Rise(Vec2 start, float height, float delay) {
    // Ends an earlier rise or wait, or two loops would run on one picture.
    Stop();
    m_img->SetActive(false);
    m_img->GetNode().SetLocalPosition(start);
    m_moveAni->Init(start, start + Vec2{0, height}, kRiseTime);
    if (delay > 0) {
        m_pending.After(delay, [this] { TakeOff(); });
    } else {
        TakeOff();
    }
}

void RisingPicture::TakeOff() {
    m_img->SetActive(true);
    m_ani->PlaySpriteAnimation();
    // One second up and 0.1 of rest make 1.1 seconds from take-off to the next call.
    m_moveAni->PlayAnimation({this, [this] { m_pending.After(kRestTime, [this] { RiseAgain(); }); }});
    m_fadeAni->PlayDisappearAnimation();
}

void RisingPicture::Stop() {
    m_pending.Cancel();
    m_ani->StopSpriteAnimation();
    m_moveAni->StopAnimation();
    m_fadeAni->StopAnimation();
}

}  // namespace solvarra
