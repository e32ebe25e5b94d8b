#pragma once

#include "engine/scene/Component.h"

namespace solvarra {

class QNPaperAnimation;

/// Confetti that is switched on and off with fever time.
class CustomerFeverTime : public Component {
public:
    void Build(Node& root);
    void Init();
    void StartFeverTime();
    void StopFeverTime();

private:
    QNPaperAnimation* m_paperAni = nullptr;
};

}  // namespace solvarra
