#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/blackcat/LackOfFoodMaterialPopup.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/LoadingPopup.h"
#include "popups/common/ReviewPopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "popups/common/SelectPopup.h"
#include "popups/effects/HeartUpPopup.h"
#include "popups/effects/StarUpEffectPopup.h"
#include "popups/settings/LoadDataPopup.h"
#include "progression/report/ReportPopup.h"
#include "screens/news/TodayNewsPopup.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

template <class T>
PopupShowing Open() {
    return PopupShowing(PopupManager::Instance().Show<T>());
}

PopupShowing OpenBubble() {
    auto* bubble = PopupManager::Instance().Show<CharacterMessagePopup>();
    if (bubble) {
        bubble->Init("Meow!", eCharacterMessageType::Talking);
        bubble->PlayAppearAnimation_NOTDisappear();
    }
    return PopupShowing(bubble);
}

PopupShowing OpenNews() {
    auto* news = PopupManager::Instance().Show<TodayNewsPopup>();
    if (news) news->Init();
    return PopupShowing(news);
}

PopupShowing OpenCoins() {
    auto* coins = PopupManager::Instance().Show<RewardEffectPopup>();
    if (coins) coins->Init(eRewardType::Gold, 50);
    return PopupShowing(coins);
}

/// A popup that opens over a window, and whether the back key goes on past it to the window.
struct Over {
    std::string_view name;
    PopupShowing (*open)();
    bool passes;
};

class BackKeyTest : public GameTest {
protected:
    void OpenSettings() {
        Tap("BtnOption");
        WaitFor("OptionPopup/Group/CloseHint");
    }
};

TEST_F(BackKeyTest, EscapeClosesOnlyTheWindowInFrontAndPassesOverEffectsAndWaits) {
    SaveGame();
    Start();
    WaitFor("BtnStart");
    for (const Over& over : {
             // Questions and the windows that wait for their own button stop it.
             Over{"SelectPopup", &Open<SelectPopup>, false},
             Over{"LoadDataPopup", &Open<LoadDataPopup>, false},
             Over{"ReviewPopup", &Open<ReviewPopup>, false},
             Over{"TodayNewsPopup", &OpenNews, false},
             Over{"LackOfFoodMaterialPopup", &Open<LackOfFoodMaterialPopup>, false},
             // Speech, coins, sparkles and a wait that belongs to the window beneath do not.
             Over{"CharacterMessagePopup", &OpenBubble, true},
             Over{"RewardEffectPopup", &OpenCoins, true},
             Over{"HeartUpPopup", &Open<HeartUpPopup>, true},
             Over{"StarUpEffectPopup", &Open<StarUpEffectPopup>, true},
             Over{"LoadingPopup", &LoadingPopup::Open, true},
         }) {
        SCOPED_TRACE(over.name);
        OpenSettings();
        PopupShowing showing = over.open();
        Wait(3);
        driver->Back();
        Wait(1);
        EXPECT_EQ(Shows("OptionPopup"), !over.passes);
        EXPECT_TRUE(over.passes || Shows(over.name)) << "only its own answer closes it";
        EXPECT_EQ(Shows("SelectPopup"), over.name == "SelectPopup") << "no question to leave over a window";
        showing.Close();
        WaitUntilGone(over.name);
        if (!over.passes) {
            driver->Back();
            WaitUntilGone("OptionPopup");
        }
    }
}

TEST_F(BackKeyTest, OverEffectsAndWaitsAloneEscapeAsksToLeave) {
    SaveGame();
    Start();
    WaitFor("BtnStart");
    PopupShowing coins = OpenCoins();
    PopupShowing waiting = LoadingPopup::Open();
    PopupShowing bubble = OpenBubble();
    ExpectExitQuestion("over coins, a wait and a speech bubble");
    EXPECT_TRUE(Shows("LoadingPopup"));
    EXPECT_TRUE(Shows("CharacterMessagePopup"));
}

}  // namespace
}  // namespace solvarra
