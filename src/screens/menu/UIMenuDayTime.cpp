/*
 * Counts the business hours down with a clock that is stopped, running or paused, beside a bar
 * that fills over the same span. Starting joins the tick list, and StopClock leaves it. The bar
 * only pictures the time; m_time decides when the hours end, so the two must pause and resume
 * together.
 */
#include "screens/menu/UIMenuDayTime.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/MessageManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNBarAnimation.h"
#include "state/GameManager.h"

namespace solvarra {

void UIMenuDayTime::Awake() {
    m_btn->SetOnClick({this, [] { SoundManager::Instance().PlayEffect_Button(); }});
}

void UIMenuDayTime::Init() {
    m_barDay->SetFillAmount(1);
    ShowNight(false);
}

void UIMenuDayTime::PlayStartDayTimeAnimation() {
    JoinTickList();
    m_clock = Clock::Running;
    m_time = 0;
    // Read once per opening, so a change to the sale time during the hours does not move their
    // end.
    m_pauseTime = static_cast<float>(GameManager::Instance().restaurantData().saleTime());
    ShowNight(false);
    m_barDayAni->Init(0, 1, m_pauseTime);
    m_barDayAni->PlayBarAnimation();
}

void UIMenuDayTime::EndDayTime() {
    StopClock();
    m_barDayAni->StopBarAnimation();
    m_barDay->SetFillAmount(1);
    ShowNight(true);
}

void UIMenuDayTime::PauseDayTime() {
    // Without this check, a pause and resume after closing time would mark a finished day as
    // running.
    if (m_clock != Clock::Running) return;
    m_clock = Clock::Paused;
    m_barDayAni->PauseBarAnimation();
}

void UIMenuDayTime::ResumeDayTime() {
    if (m_clock != Clock::Paused) return;
    m_clock = Clock::Running;
    m_barDayAni->ResumeBarAnimation();
}

void UIMenuDayTime::QN_OnUpdate() {
    if (m_clock != Clock::Running) return;
    m_time += Time::DeltaTime();
    if (m_time < m_pauseTime) return;
    StopClock();

    // The tutorial's day lasts until its lessons are done.
    if (GameManager::Instance().tutorialType() < eTutorialType::Report) return;
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_FinishDayTime);
    EndDayTime();
}

void UIMenuDayTime::StopClock() {
    m_clock = Clock::Stopped;
    LeaveTickList();
}

void UIMenuDayTime::ShowNight(bool night) {
    m_barDay->SetActive(!night);
    m_iconDay->SetActive(!night);
    m_barNight->SetActive(night);
    m_iconNight->SetActive(night);
}

}  // namespace solvarra
