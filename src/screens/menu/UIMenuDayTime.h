#pragma once

#include "engine/scene/Component.h"
#include "framework/UpdateManager.h"

namespace solvarra {

class Button;
class Image;
class QNBarAnimation;

/// The bar of the business hours. It is also their clock, and tells the game when they have run out.
class UIMenuDayTime : public Component, public IUpdateable {
public:
    void Build(Node& root);

    /// Morning: the sun and a full bar.
    void Init();
    void ResetRestart() { Init(); }
    void PlayStartDayTimeAnimation();
    /// Night at once, without telling anyone.
    void EndDayTime();
    // Both act only between the start of the hours and their end.
    void PauseDayTime();
    void ResumeDayTime();

    void QN_OnUpdate() override;

private:
    enum class Clock { Stopped, Running, Paused };

    void Awake() override;
    void StopClock();
    void ShowNight(bool night);

    Button* m_btn = nullptr;
    Image* m_barDay = nullptr;
    QNBarAnimation* m_barDayAni = nullptr;
    Image* m_iconDay = nullptr;
    Image* m_barNight = nullptr;
    Image* m_iconNight = nullptr;

    Clock m_clock = Clock::Stopped;
    /// The seconds that have passed, and the length of the hours.
    float m_time = 0;
    float m_pauseTime = 0;
};

}  // namespace solvarra
