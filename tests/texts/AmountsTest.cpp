/*
 * Checks that amounts of gold and percentages are written by each language's rules wherever the
 * player meets them. One scenario, run once for each row of a table, opens the top bar, upgrades,
 * statistics, grades, shop, blue cat, report and dish in turn and compares their labels. Some
 * labels are held to texts spelled out in the table, others to the game's own number format. A
 * second test goes past the screens and asks for the word for gold after numbers that need
 * different forms.
 */
#include <array>

#include "engine/core/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "floor/GuestScenario.h"
#include "floor/visitors/BlueCat.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/food/FoodInformationPopup.h"
#include "progression/report/ReportPopup.h"
#include "progression/upgrade/UpgradePopup.h"

namespace solvarra {
namespace {

// Five digits, so that languages which leave four ungrouped still show their separator here.
constexpr int kBestDay = 12345;
constexpr int kGold = 1234567;

/// How each language writes 12345 gold, in the shop and in the blue cat's message, the second level of the decorations
/// with its percentage and its gold, and the percentage of a dish's second helping.
struct Expected {
    // Names the test and its pictures, and selects the language that the game is staged in.
    eLanguageType language;
    const char* bestDay;
    const char* message;
    // The level is the second because the test buys the first, and the popup then offers the next.
    const char* decorations;
    const char* secondHelping;
};

// The spaces are written as escapes, because a no-break space and a narrow one look like a plain
// space in the source but make the comparison fail.
constexpr Expected kExpected[] = {
    {eLanguageType::English, "12,345\u00A0Gold", "You received 12,345\u00A0Gold!",
     "Chance of a tip +10%, tips +2\u00A0Gold", "70%"},
    {eLanguageType::German, "12.345\u00A0Gold", "Du hast 12.345\u00A0Gold erhalten!",
     "Trinkgeldchance +10\u00A0%, Trinkgeld +2\u00A0Gold", "70\u00A0%"},
    {eLanguageType::French, "12\u202F345\u00A0pièces d’or", "Tu as reçu 12\u202F345\u00A0pièces d’or\u00A0!",
     "Chance de pourboire +10\u00A0%, montant +2\u00A0pièces d’or", "70\u00A0%"},
    {eLanguageType::Spanish, "12.345\u00A0monedas de oro", "¡Has recibido 12.345\u00A0monedas de oro!",
     "Prob. de propina +10\u00A0%, propinas +2\u00A0monedas de oro", "70\u00A0%"},
    {eLanguageType::Portuguese, "12.345\u00A0moedas de ouro", "Recebeu 12.345\u00A0moedas de ouro!",
     "Chance de gorjeta +10%, valor +2\u00A0moedas de ouro", "70%"},
    {eLanguageType::Russian, "12\u00A0345\u00A0монет", "Получено: 12\u00A0345\u00A0монет!",
     "Шанс чаевых +10\u00A0%, чаевые +2\u00A0монеты", "70\u00A0%"},
    {eLanguageType::Polish, "12\u00A0345\u00A0monet", "Otrzymujesz: 12\u00A0345\u00A0monet!",
     "Szansa na napiwek +10%, napiwek +2\u00A0monety", "70%"},
    {eLanguageType::Turkish, "12.345\u00A0altın", "12.345\u00A0altın kazandın!",
     "Bahşiş şansı +%10, bahşiş +2\u00A0altın", "%70"},
    {eLanguageType::Malay, "12,345\u00A0emas", "Awak menerima 12,345\u00A0emas!", "Peluang tip +10%, tip +2\u00A0emas",
     "70%"},
    {eLanguageType::Persian, "12,345\u00A0طلا", "12,345\u00A0طلا گرفتی!", "شانس انعام +10%، انعام +2\u00A0طلا", "70%"},
    // Two is said by the word alone, as its dual.
    {eLanguageType::Arabic, "12,345\u00A0قطعة ذهبية", "حصلت على 12,345\u00A0قطعة ذهبية!",
     "فرصة البقشيش +10%، وزيادته قطعتان ذهبيتان", "70%"},
    {eLanguageType::Korean, "12,345\u00A0골드", "12,345\u00A0골드 획득!", "팁 확률 +10%, 팁 +2\u00A0골드", "70%"},
};

class Amounts : public GuestScenario, public testing::WithParamInterface<Expected> {
protected:
    // Uses the number writing in force at the time of the call, so it must be called after the
    // game has started in the language. It shows that a label agrees with the game's format; the
    // literals of the table hold that format to the language.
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
        // The record is 49380, while the sales and tips are set to 12345 on their own. The shop
        // and the blue cat are expected to write 12345, so the two figures cannot be mistaken for
        // each other.
        Staging::SetRecord(4 * kBestDay);
        game.reportData().SetONLYSalesAndTip(kBestDay);
        Staging::Buy(eUpgradeType::Restaurant_Decoration);
    });
    EXPECT_EQ(TextOf("BtnGold/Gold"), Grouped(kGold));

    // The decorations' next level, pointed out as the floor's button for more furniture does, and their chance of a tip
    // among the statistics.
    PopupManager::Instance().Show<UpgradePopup>()->Init(eUpgradeType::Restaurant, eUpgradeType::Restaurant_Decoration);
    Wait(1);
    Picture("upgrades");
    EXPECT_EQ(TextOf("Restaurant_Decoration/Desc"), GetParam().decorations);
    driver->Back();
    WaitUntilGone("UpgradePopup");
    Tap("BtnDayCount");
    Picture("statistics");
    EXPECT_EQ(TextOf("TipPercent/Value"), ReplaceAll(GetParam().secondHelping, "70", "10"));
    driver->Back();
    WaitUntilGone("ReportDetailPopup");

    // The rewards of the grades.
    Tap("BtnQuest");
    Tap("TabGrade");
    WaitFor("List").Get<ScrollView>()->Content().SetAnchoredPosition({0, 9999});
    Picture("grades");
    for (const eRestaurantGradeType grade : EnumValues<eRestaurantGradeType>()) {
        const auto* row = State().GetRestaurantGradeData(grade);
        // The rows are numbered from 00 and the grades' rewards from 1, so grade 1 is looked up in
        // QuestPopupItem00.
        const std::string reward = Format("QuestPopupItem{0:00}/Reward/RewardText", ToInt(grade) - 1);
        // A grade without data or whose reward is not showing is passed over.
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
    // The callback takes the cat off the floor once it is done, and holds it by reference, so the
    // cat must outlive the animation.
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
    // Sales and tip are added before the report opens, as it shows the day's figures. They make
    // 12345 + 2345 = 14690, and the fourfold total passed to Init() is 58760.
    State().reportData().AddSales(day, kBestDay);
    State().reportData().AddTip(day, 2345);
    PopupManager::Instance().Show<ReportPopup>()->Init(eRestaurantGradeType::Diamond, 4 * (kBestDay + 2345), 1);
    WaitFor("BtnConfirm");
    Picture("report");
    EXPECT_EQ(TextOf("FoodSale/Figure"), "+ " + Grouped(kBestDay));
    EXPECT_EQ(TextOf("QuadrupleSales/Figure"), "+ " + Grouped(4 * (kBestDay + 2345)));
    PopupManager::Instance().Get<ReportPopup>()->CloseConfirm();

    auto& dish = *PopupManager::Instance().Show<FoodInformationPopup>();
    // The price is handed over as finished text, so it has to be grouped here.
    dish.Init(12, Grouped(1500), eFoodGradeType::SuperRare);
    Picture("dish");
    EXPECT_EQ(TextOf("Fact/FoodEffect"), GetParam().secondHelping);
    dish.CloseConfirm();
}

// The language is the test's name, and GoogleTest wants each name once, so a language can have one
// row only.
INSTANTIATE_TEST_SUITE_P(Languages, Amounts, testing::ValuesIn(kExpected),
                         [](const auto& row) { return std::string(EnumName(row.param.language)); });

using GoldWords = GameTest;

/// The word for gold takes the form that its number asks for. Russian and Polish count coins, which a number can
/// take, where their word for gold cannot; Arabic says one and two by the word alone, with its dual for two.
TEST_F(GoldWords, TakeTheFormOfTheirNumber) {
    StartStage();
    // 21 and 101 tell Russian from Polish: Russian goes back to the form of 1, Polish does not. 22
    // takes the form of 2 in both, but not in Arabic, where the dual is for 2 alone.
    constexpr int kNumbers[] = {1, 2, 5, 21, 22, 25, 100, 101};
    struct Forms {
        eLanguageType language;
        // In the order of kNumbers, one text for each.
        std::array<const char*, std::size(kNumbers)> written;
    };
    const Forms kForms[] = {
        {eLanguageType::Arabic,
         {"قطعة ذهبية واحدة", "قطعتان ذهبيتان", "5\u00A0قطع ذهبية", "21\u00A0قطعة ذهبية", "22\u00A0قطعة ذهبية",
          "25\u00A0قطعة ذهبية", "100\u00A0قطعة ذهبية", "101\u00A0قطعة ذهبية"}},
        {eLanguageType::Russian,
         {"1\u00A0монета", "2\u00A0монеты", "5\u00A0монет", "21\u00A0монета", "22\u00A0монеты", "25\u00A0монет",
          "100\u00A0монет", "101\u00A0монета"}},
        {eLanguageType::Polish,
         {"1\u00A0moneta", "2\u00A0monety", "5\u00A0monet", "21\u00A0monet", "22\u00A0monety", "25\u00A0monet",
          "100\u00A0monet", "101\u00A0monet"}},
    };
    for (const auto& [language, written] : kForms) {
        LocalizeManager::Instance().SetCurrLanguage(language);
        // The language changes while the game runs, so its texts are cleared and loaded again
        // before any amount is asked for.
        LocalizeManager::Instance().Clear();
        LocalizeManager::Instance().LoadLocalization();
        for (std::size_t at = 0; at < std::size(kNumbers); ++at) {
            EXPECT_EQ(GameManager::GetGoldAmount(kNumbers[at]), written[at]) << EnumName(language);
        }
    }
}

}  // namespace
}  // namespace solvarra
