#include "floor/visitors/PinkCat.h"

#include "engine/scene/Time.h"
#include "floor/visitors/PinkCatImg.h"
#include "framework/MessageManager.h"
#include "framework/anim/QNMoveAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

/// From the entrance to the middle of the yard, and from there to the exit.
constexpr float kWalkTime = 1;

}  // namespace

void PinkCat::Init() {
    m_checkTime = false;
    LeaveTickList();
    SetActive(false);
}

void PinkCat::PlayStartFeverTimeAnimation() {
    const GameManager& game = GameManager::Instance();
    m_initPos = game.GetWaitingLinePosition();
    m_moveAni->Init(m_initPos, {}, kWalkTime);
    m_moveAni->PlayAnimation();
    int seq = 0;
    for (PinkCatImg* cat : m_imgArr) cat->PlayAppearAnimation(seq++, kWalkTime, {this, &PinkCat::OnFinishedDance});

    m_checkTime = true;
    m_time = 0;
    m_pauseTime = game.pinkCatCheeringTime();
    JoinTickList();
}

void PinkCat::QN_OnUpdate() {
    m_time += Time::DeltaTime();
    if (m_time >= m_pauseTime) StopFeverTimeAnimation();
}

void PinkCat::StopFeverTimeAnimation() {
    // Its fever may have ended long ago: the screen stops the band at every closing.
    if (!m_checkTime) return;
    m_checkTime = false;
    LeaveTickList();
    Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_FinishFeverTime);
}

void PinkCat::OnFinishedDance(int seq) {
    if (seq + 1 < std::ssize(m_imgArr)) return;
    m_moveAni->Init(GetNode().LocalPosition(), {-m_initPos.x, m_initPos.y}, kWalkTime);
    m_moveAni->PlayAnimation(
        {this, [] { Send(eMessageReceiver::UIMyRestaurant, eMessageType::UIMyRestaurant_DisappearPinkCat); }});
}

}  // namespace solvarra
