#include "engine/widgets/ScrollView.h"
#include "floor/GuestScenario.h"
#include "floor/visitors/BlueCat.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/food/FoodInformationPopup.h"
#include "progression/report/ReportPopup.h"

namespace solvarra {
namespace {

constexpr int kBestDay = 12345;
constexpr int kGold = 1234567;

/// How each language writes 12345 gold, in the shop and in the blue cat's message.
struct Expected {
    eLanguageType language;
    const char* bestDay;
    const char* message;
};

constexpr Expected kExpected[] = {
    {eLanguageType::English, "12,345\u00A0Gold", "You received 12,345\u00A0Gold!"},
    {eLanguageType::German, "12.345\u00A0Gold", "Du hast 12.345\u00A0Gold erhalten!"},
    {eLanguageType::Spanish, "12.345\u00A0monedas de oro", "¡Has recibido 12.345\u00A0monedas de oro!"},
    {eLanguageType::Polish, "12\u00A0345\u00A0złota", "Otrzymujesz: 12\u00A0345\u00A0złota!"},
    {eLanguageType::Persian, "12,345\u00A0طلا", "12,345\u00A0طلا گرفتی!"},
    {eLanguageType::Arabic, "12,345\u00A0قطعة ذهبية", "حصلت على 12,345\u00A0قطعة ذهبية!"},
    {eLanguageType::Korean, "12,345\u00A0골드", "12,345\u00A0골드 획득!"},
};

class Amounts : public GuestScenario, public testing::WithParamInterface<Expected> {
protected:
    static std::string Grouped(int number) { return Format("{0:n0}", number); }

    void Picture(std::string_view what) {
        Wait(0.5F);
        Shot(Format("amounts-{0}-{1}", GetParam().language, what));
    }
};

TEST_P(Amounts, EveryAmountOfGoldIsWrittenAsTheTopBarWritesIt) {
    StartWith(5, [](GameManager& game) {
        LocalizeManager::Instance().SetCurrLanguage(GetParam().language);
        Staging::SetGold(kGold);
        Staging::SetRecord(4 * kBestDay);
        game.reportData().SetONLYSalesAndTip(kBestDay);
    });
    EXPECT_EQ(TextOf("BtnGold/Gold"), Grouped(kGold));

    // The rewards of the grades.
    Tap("BtnQuest");
    Tap("TabGrade");
    WaitFor("List").Get<ScrollView>()->Content().SetAnchoredPosition({0, 9999});
    Picture("grades");
    for (const eRestaurantGradeType grade : EnumValues<eRestaurantGradeType>()) {
        const auto* row = State().GetRestaurantGradeData(grade);
        const std::string reward = Format("QuestPopupItem{0:00}/Reward/RewardText", ToInt(grade) - 1);
        if (row && Shows(reward)) {
            EXPECT_EQ(TextOf(reward), Grouped(row->rewardCount())) << EnumName(grade);
        }
    }
    driver->Back();
    WaitUntilGone("QuestPopup");

    // The shop's free gold, then the blue cat's.
    Tap("BtnShop");
    Picture("shop");
    EXPECT_EQ(TextOf("Amount/Name"), GetParam().bestDay);
    driver->Back();
    WaitUntilGone("ShopPopup");
    Open();
    auto& cat = Instantiate<BlueCat>(Guests().customerGroup(), "BlueCat");
    cat.PlayAppearAnimation({&cat, [&cat] { cat.SetActive(false); }});
    WaitFor("BlueCat/AlertBox");
    Wait(0.5F);
    Tap("BlueCat/AlertBox");
    WaitFor("CommonPopup");
    Picture("blue-cat");
    EXPECT_EQ(TextOf("Message/Desc"), GetParam().message);
    Tap("BtnConfirm");
    WaitUntilGone("CommonPopup");

    // The report's tally and a graded dish's price.
    const int day = State().dayCount();
    State().reportData().AddSales(day, kBestDay);
    State().reportData().AddTip(day, 2345);
    PopupManager::Instance().Show<ReportPopup>()->Init(eRestaurantGradeType::Diamond, 4 * (kBestDay + 2345), 1);
    WaitFor("BtnConfirm");
    Picture("report");
    EXPECT_EQ(TextOf("FoodSale/Figure"), "+ " + Grouped(kBestDay));
    EXPECT_EQ(TextOf("QuadrupleSales/Figure"), "+ " + Grouped(4 * (kBestDay + 2345)));
    PopupManager::Instance().Get<ReportPopup>()->CloseConfirm();

    auto& dish = *PopupManager::Instance().Show<FoodInformationPopup>();
    dish.Init(12, Grouped(1500), eFoodGradeType::SuperRare);
    Picture("dish");
    dish.CloseConfirm();
}

INSTANTIATE_TEST_SUITE_P(Languages, Amounts, testing::ValuesIn(kExpected),
                         [](const auto& row) { return std::string(EnumName(row.param.language)); });

}  // namespace
}  // namespace solvarra
