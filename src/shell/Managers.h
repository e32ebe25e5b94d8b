#pragma once

#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "framework/PositionManager.h"
#include "framework/QNTimerController.h"
#include "framework/UpdateManager.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {

/// Builds the single instances that last as long as the game does, and tears them down in the opposite order.
class Managers {
public:
    Managers();
    ~Managers();

private:
    UpdateManager m_updateManager;
    QNTimerController m_timerController;
    MessageManager m_messageManager;
    PopupManager m_popupManager;
    PositionManager m_positionManager;
    LocalizeManager m_localizeManager;
    GameManager m_gameManager;
    PluginManager m_pluginManager;
};

}  // namespace solvarra
