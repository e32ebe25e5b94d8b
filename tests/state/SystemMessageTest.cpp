#include "framework/PopupManager.h"
#include "popups/common/CommonPopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using SystemMessageTest = GameTest;

TEST_F(SystemMessageTest, OnlyFailuresThatWereAskedAboutOpenAPopup) {
    StartStage();
    const PopupManager& popups = PopupManager::Instance();
    EXPECT_TRUE(GameManager::CheckNetwork(true));
    GameManager::ShowCallbackMessagePopup(eCallBackType::Success);
    platform.reachability = Reachability::NotReachable;
    EXPECT_FALSE(GameManager::CheckNetwork(false));
    EXPECT_EQ(popups.GetPopupListCount(), 0);

    EXPECT_FALSE(GameManager::CheckNetwork(true));
    EXPECT_TRUE(popups.CheckExist<CommonPopup>());
}

TEST_F(SystemMessageTest, EveryMessageFitsItsPopup) {
    StartStage();
    for (const eCallBackType code : EnumValues<eCallBackType>()) {
        GameManager::ShowCallbackMessagePopup(code);
        Wait(1);
        Shot(Format("system-message-{0}", code));
        PopupManager::Instance().Close();
        Wait(1);
    }
}

}  // namespace
}  // namespace solvarra
