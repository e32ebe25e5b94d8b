#pragma once

#include "framework/QNTimerController.h"
#include "framework/UpdateManager.h"

namespace solvarra {

/// Builds the single instances that last as long as the game does, and tears them down in the opposite order.
class Managers {
public:
    Managers();
    ~Managers();

private:
    UpdateManager m_updateManager;
    QNTimerController m_timerController;
};

}  // namespace solvarra
