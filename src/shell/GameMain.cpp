#include "shell/GameMain.h"

#include "engine/scene/Node.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/UpdateManager.h"
#include "state/GameManager.h"

namespace solvarra {

void GameMain::FirstConnect() {
    GameManager& game = GameManager::Instance();
    LocalizeManager::Instance().SetCurrLanguage();
    game.LoadXML();
    game.Init();
    SoundManager::Instance().Init();
    game.LoadData_FromLocal();
    LocalizeManager::Instance().LoadLocalization();
}

void GameMain::Build(Node& root) {
    m_popupList = &root.AddStretchedChild("PopupList");
}

void GameMain::Awake() {
    SetUpdates(Updates::WhileActive);
    FirstConnect();
    PopupManager::Instance().SetPopupRoot(*m_popupList);
}

void GameMain::Update() {
    UpdateManager::Instance().QN_OnUpdate();
}

}  // namespace solvarra
