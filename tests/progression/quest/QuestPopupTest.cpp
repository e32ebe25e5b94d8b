/*
 * Plays through the quest popup and its two tabs, daily quests and restaurant grades. Tests stage
 * progress before the restaurant opens, claim rewards by tapping, and follow each claim to its end
 * before reading texts, order and gold. Quest and grade rows share one naming scheme, so a row's
 * name alone does not tell which tab is showing.
 */
#include "progression/quest/QuestPopup.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/common/CharacterMessagePopup.h"
#include "progression/quest/QuestPopupItem.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

class QuestPopupTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }

    static void Complete(eQuestType type, int level) {
        QuestData& quest = *Game().GetQuestData(type);
        // Each reset raises the level by one, and the goal is read only after the resets, so it is
        // the one for the level reached. Complete(CookFood, 1) leaves level 1 ready to claim, and
        // the claim then shows level 2.
        for (int i = 0; i < level; ++i) quest.ResetData();
        quest.AddCount(quest.questCount());
    }

    /// Rows are named in the order of their types, wherever they stand.
    static std::string Row(auto type, std::string_view part = {}) {
        // Types count from 1 and row names from 0, so type 1 with part "Desc" gives
        // "QuestPopupItem00/Desc". Without a part the row itself is named.
        return Format("QuestPopupItem{0:00}{1}{2}", ToInt(type) - 1, part.empty() ? "" : "/", part);
    }

    void Open() {
        Tap("BtnQuest");
        WaitFor("CloseText");
    }

    bool HasReported(std::string_view quest) {
        return std::ranges::count(platform.games.reports, Format("quest_{0}", quest)) > 0;
    }

    void ScrollToEnd() {
        WaitFor("List").Get<ScrollView>()->Content().SetAnchoredPosition({0, 9999});
        Wait(0.1F);
    }

    std::vector<eQuestType> QuestOrder() {
        std::vector<eQuestType> types;
        for (int i = 1; i <= ToInt(eQuestType::PinkCat); ++i) types.push_back(static_cast<eQuestType>(i));
        // Greater heights come first, so the result reads from top to bottom: a row at -100
        // precedes one at -300.
        std::ranges::sort(types, std::greater(), [&](auto type) { return WaitFor(Row(type)).LocalPosition().y; });
        return types;
    }

    /// Tells whether the cat had something to say meanwhile.
    bool FinishClaim(auto type) {
        const auto& row = *WaitFor(Row(type)).template Get<QuestPopupItem>();
        bool hasSpoken = false;
        WaitUntil(
            [&] {
                // The message is looked for on every poll and remembered, because it may be gone
                // again by the time the claim ends.
                hasSpoken |= PopupManager::Instance().CheckExist<CharacterMessagePopup>();
                return !row.IsClaiming();
            },
            "the end of the claim");
        return hasSpoken;
    }
};

using enum eQuestType;

TEST_F(QuestPopupTest, ANewRestaurantSeesItsTasksAndOnlyTheNextGradesGoal) {
    StartInRestaurant([](GameManager& game) {
        Staging::SetRecord(128);
        Complete(Connect, 0);
        game.AddQuestCount(CookFood, 4);
        game.AddQuestCount(Customer, 9);
        Complete(Upgrade, 0);
    });
    Open();
    Wait(1);
    Shot("quests-start");
    // The two completed quests lead, the two that have been started follow, and the five untouched
    // ones come last.
    EXPECT_EQ(QuestOrder(), (std::vector{Upgrade, Connect, Customer, CookFood, PurchaseFoodItem, CookFoodRare,
                                         OpenRestaurant, GetFreeItem, PinkCat}));
    ScrollToEnd();
    Shot("quests-start-below");

    Tap("TabGrade");
    Wait(1);
    Shot("grades-start");
    EXPECT_EQ(TextOf(Row(eRestaurantGradeType::Starter, "Desc")), "Starter (128/300)");
    EXPECT_EQ(TextOf(Row(eRestaurantGradeType::Normal, "Desc")), "Regular");

    driver->Back();
    WaitUntilGone("QuestPopup");
    Open();
    // The popup was closed on the grades tab. Finding a quest's text in this row shows that it
    // opens on the quests again.
    EXPECT_EQ(TextOf(Row(CookFood, "Desc")), "Cook dishes (4/12)");
}

TEST_F(QuestPopupTest, ARewardIsPaidOnceAndItsQuestRestartsWhateverIsPressedMeanwhile) {
    StartInRestaurant([](GameManager&) { Complete(CookFood, 1); });
    Open();
    const int gold = Game().gold();
    // The reward is read before the claim, which moves the quest on to its next level.
    const int reward = Game().GetQuestData(CookFood)->GetRewardCount();

    Tap(Row(CookFood, "BtnGet"));
    // Calls the handler again while the first claim is running, which a covered button might not
    // let a tap do. The gold checked at the end allows for one reward only.
    WaitFor(Row(CookFood)).Get<QuestPopupItem>()->OnClickGetReward();
    driver->Back();
    TapOver("TabGrade");
    driver->Tap(Vec2{0, 700});
    Wait(0.3F);
    Shot("quests-claim");
    EXPECT_TRUE(FinishClaim(CookFood));

    EXPECT_EQ(TextOf(Row(CookFood, "Desc")), "[Lv.2] Cook dishes (0/12)");
    EXPECT_EQ(QuestOrder().back(), CookFood);
    EXPECT_EQ(platform.vibrations, 1);

    Start();
    EnterRestaurant();
    EXPECT_EQ(Game().gold(), gold + reward);
    EXPECT_EQ(Game().reportData().questCount(), 1);
    EXPECT_EQ(Game().GetQuestData(CookFood)->level(), 2);
}

TEST_F(QuestPopupTest, TheDailyVisitStaysCollectedAndTheTopLevelStaysTheTop) {
    platform.kind = PlatformKind::Android;
    platform.games.descriptions = {"quest_connect", "quest_purchase_food_item", "quest_purchase_food_item_max"};
    StartInRestaurant([](GameManager&) {
        Complete(Connect, 9);
        Complete(PurchaseFoodItem, QuestData::kMaxLevel);
    });
    Open();
    Tap(Row(Connect, "BtnGet"));
    EXPECT_FALSE(FinishClaim(Connect));
    EXPECT_TRUE(Shows(Row(Connect, "Complete")));
    // The icon stays lit because the market quest is still waiting to be claimed; it goes out
    // after that claim below.
    EXPECT_TRUE(Shows("TabQuest/GoldIcon"));
    Shot("quests-end");
    EXPECT_FALSE(HasReported("connect")) << "an achievement takes level 10";

    Tap(Row(PurchaseFoodItem, "BtnGet"));
    FinishClaim(PurchaseFoodItem);
    // The quest was staged at the highest level, so the claim clears its count but leaves the
    // level at 50.
    EXPECT_EQ(TextOf(Row(PurchaseFoodItem, "Desc")), "[Lv.50] Shop at the market (0/20)");
    EXPECT_FALSE(Shows("TabQuest/GoldIcon"));
    EXPECT_TRUE(HasReported("purchase_food_item"));
    EXPECT_TRUE(HasReported("purchase_food_item_max"));
    ScrollToEnd();
    Shot("quests-end-below");
}

TEST_F(QuestPopupTest, AQuestsLevelIsWrittenAsTheLanguageWritesIt) {
    for (const auto& [language, shown] : {std::pair{eLanguageType::German, "[Stufe 3] Koche Gerichte"},
                                          {eLanguageType::ChineseSimplified, "[3级] 烹饪菜品"},
                                          {eLanguageType::Korean, "[Lv.3] 요리 만들기"}}) {
        StartInRestaurant([language](GameManager&) {
            LocalizeManager::Instance().SetCurrLanguage(language);
            QuestData& quest = *Game().GetQuestData(CookFood);
            while (quest.level() < 3) quest.ResetData();
        });
        Open();
        EXPECT_TRUE(TextOf(Row(CookFood, "Desc")).starts_with(shown)) << EnumName(language);
    }
}

TEST_F(QuestPopupTest, GradesAreCollectedInAnyOrderEvenTogether) {
    constexpr auto kFirst = eRestaurantGradeType::Normal;
    constexpr auto kSecond = eRestaurantGradeType::Chick;
    StartInRestaurant([](GameManager&) { Staging::SetRecord(20000); });
    Open();
    Tap("TabGrade");
    const int gold = Game().gold();
    Tap(Row(kFirst, "BtnGet"));
    // The second claim starts without waiting for the first, so both run together and the gold
    // must grow by the sum of the two rewards.
    Tap(Row(kSecond, "BtnGet"));
    EXPECT_TRUE(FinishClaim(kFirst));
    FinishClaim(kSecond);

    EXPECT_EQ(Game().gold(), gold + Game().GetRestaurantGradeData(kFirst)->rewardCount() +
                                 Game().GetRestaurantGradeData(kSecond)->rewardCount());
    EXPECT_FALSE(Shows(Row(kFirst, "BtnGet")));
    EXPECT_TRUE(Shows(Row(eRestaurantGradeType::Starter, "BtnGet")));
    Shot("grades-end");
    ScrollToEnd();
    Shot("grades-end-below");
}

TEST_F(QuestPopupTest, TheCatHasARemarkForEveryQuestAndGrade) {
    StartStage();
    for (int i = 1; i <= ToInt(PinkCat); ++i) {
        // Keys are built from the names of the types, as in "Quest_CookFood_Desc", so a new quest
        // type up to PinkCat needs its own text.
        EXPECT_NE(Localize(Format("Quest_{0}_Desc", static_cast<eQuestType>(i))), "");
    }
    for (int i = 1; i <= ToInt(eRestaurantGradeType::Legend); ++i) {
        EXPECT_NE(Localize(Format("RestaurantGrade_{0}_Desc", static_cast<eRestaurantGradeType>(i))), "");
    }
}

}  // namespace
}  // namespace solvarra
