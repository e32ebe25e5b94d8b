/*
 * Switches the confetti on and off; the picture is active only between StartFeverTime and
 * StopFeverTime.
 */
#include "floor/effects/CustomerFeverTime.h"

#include "engine/scene/Node.h"
#include "framework/anim/QNPaperAnimation.h"

namespace solvarra {

void CustomerFeverTime::Build(Node& root) {
    m_paperAni = &QNPaperAnimation::Create(root, "Confetti");
}

void CustomerFeverTime::Init() {
    m_paperAni->SetActive(false);
}

void CustomerFeverTime::StartFeverTime() {
    m_paperAni->SetActive(true);
    m_paperAni->PlayPaperEffectAnimation(0);
}

void CustomerFeverTime::StopFeverTime() {
    // The animation is stopped while its node is still active, and only then does Init hide it.
    m_paperAni->StopPaperEffectAnimation();
    Init();
}

}  // namespace solvarra
