/*
 * Plays and opens the game in every language and checks that its texts exist, can be drawn and fit
 * their labels. The fixture reads the keys from the localization table and groups the texts that
 * can replace one another. While a test moves through screens, popups and animations, Inspect()
 * measures each visible label with its own text and then with the rest of its group, so a long
 * text is found without waiting for it to come up. Sets of what was already measured keep this
 * quick enough to repeat at every frame. A last test holds Persian names to the spelling that
 * joins them to their grade.
 */
#include <regex>
#include <set>
#include <tuple>

#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/MessageManager.h"
#include "framework/PopupManager.h"
#include "popups/blackcat/FreeMaterialConfirmPopup.h"
#include "popups/common/CharacterMessagePopup.h"
#include "popups/common/CommonPopup.h"
#include "popups/common/InformationPopup.h"
#include "popups/common/RewardPopup.h"
#include "popups/common/SelectPopup.h"
#include "popups/food/FoodFinishedPopup.h"
#include "popups/food/FoodInformationPopup.h"
#include "popups/food/ItemInformationPopup.h"
#include "popups/settings/LoadDataPopup.h"
#include "progression/quest/QuestPopup.h"
#include "progression/report/ReportPopup.h"
#include "progression/report/RestaurantGradeUpgradePopup.h"
#include "screens/menu/UIMenuDay.h"
#include "screens/news/TodayNewsPopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"
#include "support/Fit.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

/// Texts that take turns in the same labels. Wherever one of a family shows, all of it is tried.
constexpr const char* kFamilies[] = {
    R"(Tip\d+|SpecialDay_[A-Za-z]+)",
    R"(SpecialDay_\w+_Name)",
    R"(Food\d+)",
    R"(FoodMaterial\d+)",
    R"((Drink|Dessert)\d+)",
    R"(UISolvarra_ShopkeeperDialog_\w+|UISolvarra_BlackCat_LackOfFoodMaterial_01)",
    R"(RestaurantGrade_(None|Chick|Starter|Normal|Skilled|Bronze|Silver|Platinum|Diamond|Legend))",
    R"(Tutorial_CharacterMessage_\w+)",
    R"(Alert_(LackOfRemainFood|StandByOpen\w+|Waiting\w+|MyCharacterActionMax|CleanSeat|LackOfEmptySeat))",
    R"(Alert_Apear\w+)",
    R"(FoodSoldOut|FinishSales)",
    R"(ShowAds|AlreadyComplete)",
    R"((Quest|RestaurantGrade)_\w+_Desc|CharacterMessage_\w+|\w+DescConfirm)",
};

// A test brings something onto the screen and calls Look() for one moment of it or Watch() for all
// its frames; both end in Inspect(). GoogleTest makes a new fixture for each test and language, so
// nothing measured is carried over.
class Languages : public GameTest, public testing::WithParamInterface<eLanguageType> {
protected:
    static GameManager& State() { return GameManager::Instance(); }
    template <class Popup>
    static Popup& Open() {
        return *PopupManager::Instance().Show<Popup>();
    }

    void SetUp() override {
        // The device cannot ask for every language, so the save does.
        SaveGame([](GameManager&) { LocalizeManager::Instance().SetCurrLanguage(GetParam()); });
        const std::string table = Resources::Instance().LoadText("XML/Localization").value();
        // Reads each key between its tag and the next "<". In "<Key>Tip01</Key>" the tag is found
        // at 0, the key starts at 5, the next "<" is at 10, and the five letters between them are
        // kept. The 1 taken off the size is the literal's closing null.
        for (std::size_t at = 0; (at = table.find("<Key>", at)) != std::string::npos;) {
            at += std::size("<Key>") - 1;
            m_keys.push_back(table.substr(at, table.find('<', at) - at));
        }
    }

    // The whole key has to match: "Food\d+" takes Food12 but not FoodMaterial12. The texts come in
    // the language loaded at the time of the call.
    std::vector<std::string> Texts(const char* pattern) const {
        const std::regex wanted(pattern);
        std::vector<std::string> texts;
        for (const std::string& key : m_keys) {
            if (std::regex_match(key, wanted)) texts.push_back(Localize(key));
        }
        return texts;
    }

    /// At rest.
    void ExpectFit(const Label& label, std::string_view text) {
        // The insertion succeeds only the first time, so a text is measured once for each placing
        // and a misfit is reported once, however many frames it stays.
        if (m_tried.insert(Format("{0} {1}", Placing(label), text)).second) {
            EXPECT_EQ(MisfitAtRest(label, text), "") << Placing(label);
        }
    }

    /// Every label on the screen, with its own text as it stands and with the others of that text's family at rest.
    void Inspect() {
        // Filled at the first inspection and kept for the rest of the test, so the test's language
        // must be loaded by then.
        if (m_families.empty()) {
            for (const char* pattern : kFamilies) m_families.push_back(Texts(pattern));
            AddGradedNames();
        }
        for (const Node* node : driver->VisibleNodes()) {
            const Label* label = node->Get<Label>();
            // A label without text is left out before it is noted. Any other is measured again
            // only when its text changes or Placing() tells something new of it.
            if (!label || label->Text().empty() || !m_seen.insert(Placing(*label) + label->Text()).second) continue;
            EXPECT_EQ(Misfit(*label), "") << Placing(*label);
            for (const std::vector<std::string>& family : m_families) TryFamily(*label, family);
        }
    }

    /// Names with their grade, the dishes' and the others' apart.
    void AddGradedNames() {
        std::vector<std::string> dishes;
        std::vector<std::string> items;
        for (const eFoodGradeType grade : {eFoodGradeType::Rare, eFoodGradeType::SuperRare}) {
            // Both ends of a range belong to it, hence the "<=" in the loops.
            const ItemRange range = ItemsOf(eFoodCategoryType::Food);
            for (int dish = range.first; dish <= range.last; ++dish)
                dishes.push_back(GameManager::GetFoodName(dish, grade));
        }
        for (const eFoodCategoryType category : kMarketCategories) {
            const ItemRange range = ItemsOf(category);
            for (int item = range.first; item <= range.last; ++item) {
                // Market items are tried as Rare only, the dishes above as SuperRare too.
                items.push_back(GameManager::GetFoodItemName(category, eFoodItemType{item}, eFoodGradeType::Rare));
            }
        }
        m_families.push_back(std::move(dishes));
        m_families.push_back(std::move(items));
    }

    // A label may show a member as it is or coloured by ConvertTextToColor(). The others are then
    // tried in the same manner, so that the markup is treated as it is on that label. A text that
    // belongs to no member tries nothing.
    void TryFamily(const Label& label, const std::vector<std::string>& family) {
        const auto dressed = [](const std::string& text) { return GameManager::ConvertTextToColor(text); };
        for (const std::string& member : family) {
            const bool plain = label.Text() == member;
            if (!plain && label.Text() != dressed(member)) continue;
            // There is no stop after the first match: two members can have the same text, and
            // ExpectFit() skips what was tried before.
            for (const std::string& other : family) ExpectFit(label, plain ? other : dressed(other));
        }
    }

    // Sees only the state after the wait, which lets an opening animation finish; what passes in
    // between is for Watch().
    void Look(std::string_view picture = {}, float seconds = 1) {
        Wait(seconds);
        Inspect();
        // Pictures are taken only if the environment names a folder for them. The checks run
        // either way.
        if (!picture.empty() && std::getenv("SOLVARRA_SHOTS")) {
            driver->Shot(Format("{0}/{1}-{2}.png", std::getenv("SOLVARRA_SHOTS"), GetParam(), picture));
        }
    }

    /// Every frame for that long.
    void Watch(float seconds) {
        for (float left = seconds; left > 0; left -= Time::kStep) {
            // One step of the game for each inspection, so that a text which is too large for just
            // a frame or two is still caught.
            driver->Step();
            Inspect();
        }
    }

    // The popup must stay open through the wait, since it is used again to close it. Nothing waits
    // here until it is gone.
    void LookAndClose(PopupBase& popup, std::string_view picture = {}, float seconds = 1) {
        Look(picture, seconds);
        popup.CloseConfirm();
    }

    void LookThrough(const char* button, std::initializer_list<const char*> tabs, std::string_view picture = {}) {
        Tap(button);
        Look(picture);
        for (const char* tab : tabs) {
            Tap(tab);
            Look({}, 0.3F);
        }
        // Leaves by the back key and gives the screen half a second to close before the caller
        // taps the next button.
        driver->Back();
        Wait(0.5F);
    }

    // Every key of the table, in its order, whatever the language.
    std::vector<std::string> m_keys;

private:
    // The texts of kFamilies in their order, then the graded dishes and the graded market items.
    std::vector<std::vector<std::string>> m_families;
    // Placing and text of the labels met on the screen.
    std::set<std::string> m_seen;
    // Placing and text of the pairs tried at rest, most of which never show.
    std::set<std::string> m_tried;
};

// Gathers everything the language can write, from the table, the names of languages and composed
// amounts of gold, and only then asks whether the font can draw it. Nothing has to be on the
// screen for this.
TEST_P(Languages, EveryTextIsThereAndEveryLetterHasInk) {
    StartStage();
    EXPECT_TRUE(NumberWritingOf(Resources::Instance().Text().Language())) << "how the language writes numbers";
    std::vector<std::string> texts = Texts(".*");
    for (const eLanguageType language : EnumValues<eLanguageType>()) {
        texts.push_back(State().GetLanguageDataStr(GetParam(), language));
    }
    // Every amount of gold, in the form its number takes, with the digits grouped as the top bar groups them. Only a
    // form that the language gives to that number alone may say it by the word.
    const std::string_view tag = Resources::Instance().Text().Language();
    // Counts the numbers up to 1000 that share the form of this one. Arabic keeps a form for 2
    // alone, so the count is 1 and the digit may be missing. In Russian 1 shares its form with 21
    // and 31, so the digit must be there. Spanish has a form for 1000000 that no number up to 1000
    // takes: the count is 0, and the digits are required again.
    const auto alone = [tag](int gold) {
        int numbers = 0;
        for (int n = 0; n <= 1000; ++n) numbers += PluralFormOf(tag, n) == PluralFormOf(tag, gold) ? 1 : 0;
        return numbers == 1;
    };
    for (const int gold : {0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 102, 120, 1500, 5050, 12345, 1000000}) {
        const std::string amount = GameManager::GetGoldAmount(gold);
        if (!alone(gold)) {
            EXPECT_NE(amount.find(Format("{0:n0}", gold)), std::string::npos) << amount;
        }
        // One of these signs left in an amount means that a placeholder or a choice of forms was
        // not resolved.
        EXPECT_EQ(amount.find_first_of("{}|:"), std::string::npos) << amount;
        texts.push_back(Format(Localize("GetCurrency"), amount));
    }
    using enum eLanguageType;
    // Written by hand, as the check above cannot tell a wrong word or space. Spanish leaves 5050
    // ungrouped where Italian groups 1500, and puts "de" after a full million.
    const std::tuple<eLanguageType, int, const char*> kAmounts[] = {
        {English, 1, "1\u00A0Gold"},
        {English, 1500, "1,500\u00A0Gold"},
        {German, 12345, "12.345\u00A0Gold"},
        {Spanish, 1, "1\u00A0moneda de oro"},
        {Spanish, 5050, "5050\u00A0monedas de oro"},
        {Spanish, 1000000, "1.000.000\u00A0de monedas de oro"},
        {Polish, 5050, "5050\u00A0monet"},
        {Polish, 12345, "12\u00A0345\u00A0monet"},
        {French, 1500, "1\u202F500\u00A0pièces d’or"},
        {Greek, 1, "1\u00A0χρυσό νόμισμα"},
        {Greek, 120, "120\u00A0χρυσά νομίσματα"},
        {Arabic, 5, "5\u00A0قطع ذهبية"},
        {Arabic, 12345, "12,345\u00A0قطعة ذهبية"},
        {Persian, 12345, "12,345\u00A0طلا"},
        {Korean, 12345, "12,345\u00A0골드"},
        {Italian, 1500, "1.500\u00A0oro"},
    };
    for (const auto& [language, gold, written] : kAmounts) {
        // A language without a row here has the general checks only.
        if (language == GetParam()) {
            EXPECT_EQ(GameManager::GetGoldAmount(gold), written);
        }
    }
    for (const std::string& text : texts) {
        EXPECT_TRUE(Resources::Instance().Text().HasInk({.text = text, .font = GameManager::GetFont()})) << text;
    }

    // A composed key without a text is logged.
    for (const eQuestType quest : EnumValues<eQuestType>()) {
        // The result is dropped: looking the key up is the whole check.
        for (const char* pattern : {"Quest_{0}", "Quest_{0}_Desc"}) Localize(Format(pattern, quest));
    }
    for (const eRestaurantGradeType grade : EnumValues<eRestaurantGradeType>()) {
        for (const char* pattern : {"RestaurantGrade_{0}", "RestaurantGrade_{0}_Desc"})
            Localize(Format(pattern, grade));
    }
    for (const eSpecialDayType day : EnumValues<eSpecialDayType>()) {
        for (const char* pattern : {"SpecialDay_{0}", "SpecialDay_{0}_Name"}) Localize(Format(pattern, day));
    }
    for (int tip = 1; tip <= TodayNewsPopup::kTipCount; ++tip) Localize(Format("Tip{0:00}", tip));
    // So is a grade without a form for a name's gender.
    AddGradedNames();
}

// Goes from an empty store through the tutorial to a restaurant with every upgrade, then opens the
// popups one by one, and at the end lets the robot play a day. The order matters, as the later
// parts start from the game saved in the middle.
TEST_P(Languages, EveryScreenAndPopupHoldsItsTexts) {
    // A bound on each of the two played parts, so that a game which gets stuck fails instead of
    // running for ever.
    constexpr int kMostMoves = 3000;

    // The first day, as a new player has it.
    platform.store.DeleteAll();
    Start();
    LocalizeManager::Instance().SetCurrLanguage(GetParam());
    LocalizeManager::Instance().Clear();
    LocalizeManager::Instance().LoadLocalization();
    Send(eMessageReceiver::GameMain, eMessageType::GameMain_OnFinishedLoadData);
    WaitFor("BtnStart");
    Look("title", 3);
    Tap("BtnStart");
    WaitFor("NextArrow");
    Look("tutorial", 0);
    for (int moves = 0; !State().IsTutorialFinished(); ++moves) {
        ASSERT_LT(moves, kMostMoves);
        // One move at a time, so that no step of the tutorial goes by without an inspection.
        driver->GetRobot().MakeMoves(1);
        Inspect();
    }

    // A restaurant that has almost everything.
    SaveGame([](GameManager& game) {
        Staging::FinishTutorial();
        Staging::BuyEverything();
        Staging::SetGold(1234567);
        Staging::SetRecord(9999);
        game.AddQuestCount(eQuestType::CookFood, 99);
        game.AddFoodRecipeBook(eFoodItemType::Beef, eFoodGradeType::Rare);
        // Dishes are numbered from 1, so the count itself is the last of them.
        for (int dish = 1; dish <= game.GetItemXMLDataListCount(eFoodCategoryType::Food); ++dish) {
            game.AddFoodRecipeBook(eFoodItemType{dish}, eFoodGradeType::SuperRare);
        }
    });
    Start();
    LookThrough("BtnOption", {}, "settings");
    EnterRestaurant();
    LookThrough("BtnQuest", {"TabGrade"}, "quests");
    LookThrough("BtnShop", {});
    LookThrough("BtnRanking", {});
    LookThrough("BtnDayCount", {});
    Tap("BtnUpgrade");
    Look("upgrades");
    for (const eUpgradeType type : EnumValues<eUpgradeType>()) {
        for (const UpgradeData& row : State().UpgradeRows(type)) {
            // Every level is tried in the one pair of labels that WaitFor() finds, since the list
            // itself does not show the levels that have been passed.
            ExpectFit(*WaitFor("Name").Get<Label>(), row.GetNameLevel());
            ExpectFit(*WaitFor("Desc").Get<Label>(), row.GetDesc());
        }
    }
    driver->Back();
    for (const eUpgradeType type :
         {eUpgradeType::Restaurant_FoodMaterialInventory, eUpgradeType::Market_FoodMaterial}) {
        const UpgradeData& row = State().UpgradeRows(type).front();
        auto& card = Open<RewardPopup>();
        card.Init(row.GetName(), row.GetDesc(), row.GetSpriteName(), row.GetGroupSpriteName(), eRewardType::None, 1);
        LookAndClose(card);
    }

    // Every template with its own captions, then those that are filled by whoever opens them.
    const std::string prefix = PopupManager::TemplatePath("");
    for (const std::string& path : Templates::Paths()) {
        // Show() takes the name without the folder, so the prefix is cut off. Templates outside
        // that folder are no popups and are skipped.
        if (path.starts_with(prefix)) LookAndClose(*PopupManager::Instance().Show(path.substr(prefix.size())));
    }
    for (const std::string& text : Texts(R"((SystemMessage|Alert_(Not|Already|Require|LackOfInv)|UICook_Lack)\w+)"
                                         R"(|UISolvarra_AlertLack\w+|\w+_(CompleteAndReload|LastestData|Mail))")) {
        LookAndClose(*CommonPopup::Tell(text), {}, 0.1F);
    }
    // Only the first pair spells out its type; the others take it from there.
    for (const auto& [question, answer] : {std::pair{"GameExit", "GameExit_BtnConfirm"},
                                           {"GameExit_Again", "GameExit_BtnConfirm"},
                                           {"Option_LoadData_Cancel", "UIMenu_OpenRestaurant"},
                                           {"UISolvarra_ConfirmReturnMyRestaurant", "UISolvarra_ReturnMyRestaurant"}}) {
        auto& dialog = Open<SelectPopup>();
        dialog.Init(Localize(question), Localize(answer));
        LookAndClose(dialog, {}, 0.1F);
    }
    for (const std::string& text : Texts(R"((Quest|RestaurantGrade)_\w+_Desc|CharacterMessage_\w+|\w+DescConfirm)")) {
        auto& speech = Open<CharacterMessagePopup>();
        speech.Init(text, eCharacterMessageType::HeartTalking);
        // This variant stays up, so the speech is still there when it is measured.
        speech.PlayAppearAnimation_NOTDisappear();
        LookAndClose(speech, {}, 0.6F);
    }
    const auto show = [this]<class Popup>(Popup& popup, std::string_view picture, auto... arguments) {
        popup.Init(arguments...);
        // A picture named "report" gets 25 seconds, time for the tally to run to its end. The
        // second report below has no picture and gets one second like the rest.
        LookAndClose(popup, picture, picture == "report" ? 25 : 1);
    };
    using enum eFoodGradeType;
    show(Open<InformationPopup>(), {}, "ShopPopupGold00", "Popup", Localize("ShopPopup_FreeGold"),
         Localize("ShopPopup_FreeGold_Desc"));
    show(Open<FoodInformationPopup>(), "dish", 12, "100", SuperRare);
    show(Open<ItemInformationPopup>(), "item", eFoodCategoryType::FoodMaterial, eFoodItemType::Beef, Rare);
    show(Open<FoodFinishedPopup>(), {}, eFoodCategoryType::Drink, eFoodItemType{205}, Rare);
    // The black cat's gifts, one and all three, the first of them rare.
    for (const int gifts : {1, 3}) {
        BlackCatData& cat = State().blackCatData();
        // The gifts are drawn by chance, so they are drawn again until the first is rare, at most
        // 1000 times. The test for roll 0 comes first because there is no gift to read before the
        // first draw.
        for (int roll = 0; roll == 0 || (roll < 1000 && cat.GetItemData(0)->foodGradeType() != Rare); ++roll) {
            cat.Init();
            gifts == 1 ? cat.RefreshFreeFoodData_FoodMaterial() : cat.RefreshFreeFoodData();
        }
        // Checked before the popup opens, which is to show exactly that many.
        ASSERT_EQ(cat.GetItemDataListCount(), gifts);
        LookAndClose(Open<FreeMaterialConfirmPopup>(), Format("gift-{0}", gifts));
    }
    show(Open<LoadDataPopup>(), {}, 1234567, 123);
    // The reports need a day with sales in it; the total of 13600 passed below is four times these
    // 3400.
    State().reportData().AddSales(State().dayCount(), 3400);
    State().reportData().AddFood(State().dayCount(), 12);
    show(Open<ReportPopup>(), "report", eRestaurantGradeType::Diamond, 13600, 9999);
    show(Open<ReportPopup>(), {}, eRestaurantGradeType::Legend, 13600, 13000);
    PluginManager::Instance().ShowRanking();
    Look();

    // And a day in it.
    Start();
    for (int moves = 0; !Shows("ReportPopup"); ++moves) {
        ASSERT_LT(moves, kMostMoves);
        // Three moves between inspections get through the day sooner; while the node UISolvarra
        // shows, each move is inspected.
        driver->GetRobot().MakeMoves(Shows("UISolvarra") ? 1 : 3);
        Inspect();
    }
}

// Covers what a look at rest misses: labels that grow, slide or count up. Each show is started by
// hand or by a tap and then watched for about as long as it plays.
TEST_P(Languages, EveryAnimationHoldsItsTextsAtEveryFrame) {
    using enum eQuestType;
    StartInRestaurant([](GameManager& game) {
        LocalizeManager::Instance().SetCurrLanguage(GetParam());
        // The gold pays for the purchase further down, and the record and the quest count below
        // make the two rewards ready to be taken.
        Staging::SetGold(100000);
        Staging::SetRecord(2000);
        game.AddQuestCount(CookFood, 99);
    });
    // The day box makes its show with the name of every kind of day.
    auto& dayBox = *driver->Find("Bar/DayBox")->Parent()->Parent()->Get<UIMenuDay>();
    std::vector<eSpecialDayType> days = EnumValues<eSpecialDayType>();
    // The ordinary day is added by hand. As it comes last, the rest of the test runs on an
    // ordinary day.
    days.push_back(eSpecialDayType::None);
    for (const eSpecialDayType day : days) {
        Staging::SetSpecialDay(day);
        dayBox.ResetRestart({});
        Watch(4.5F);
    }

    // A quest's reward with the cat's word, a grade's reward and a purchase with its card.
    Tap("BtnQuest");
    // The quests' rows count from 00 and their enum from 1, as do the grades below.
    Tap(Format("QuestPopupItem{0:00}/BtnGet", ToInt(CookFood) - 1));
    Watch(5);
    Tap("TabGrade");
    Tap(Format("QuestPopupItem{0:00}/BtnGet", ToInt(eRestaurantGradeType::Chick) - 1));
    Watch(5);
    // Escape closes the quests once the reward is taken; while they shrink away, it would go on to ask to leave.
    WaitUntil(
        [this] {
            // The popup can be gone for the manager while its node still shows, so the two are
            // asked separately: the first decides whether to press, the second when to go on.
            if (PopupManager::Instance().CheckExist<QuestPopup>()) driver->Back();
            return !Shows("QuestPopup");
        },
        "the quests to close");
    Tap("BtnUpgrade");
    Tap(Format("{0}/BtnPurchase", eUpgradeType::MyCharacter_MoveSpeed));
    Watch(4);
    driver->Back();
    Watch(1);

    // The report's tally and stamps, and the celebration of a grade.
    State().reportData().AddSales(State().dayCount(), 3400);
    State().reportData().AddFood(State().dayCount(), 12);
    // The same report as in the test of the popups, but inspected at every frame of its tally.
    Open<ReportPopup>().Init(eRestaurantGradeType::Diamond, 13600, 9999);
    Watch(25);
    auto& celebration = Open<RestaurantGradeUpgradePopup>();
    celebration.Init(eRestaurantGradeType::Legend);
    Watch(1.5F);
    // The celebration waits for this tap, and its reward is watched after it.
    Tap("BtnRewardBox");
    Watch(3);
    celebration.CloseConfirm();

    // The cat's word, passing by and typed.
    auto& speech = Open<CharacterMessagePopup>();
    speech.Init(Localize("CharacterMessage_OpenRestaurant"), eCharacterMessageType::OpenRestaurant);
    speech.PlayPassingAnimation();
    Watch(4.5F);
    auto& typed = Open<CharacterMessagePopup>();
    typed.Init(Localize("Quest_CookFood_Desc"), eCharacterMessageType::HeartTalking);
    typed.PlayAppearAnimation();
    Watch(2.5F);
}

using PersianNames = GameTest;

/// Persian writes the grade after the name, joined by the ezafe, which a name ending in a vowel shows in writing: a
/// "ی" after ا and و, a hamza over a silent ه ("آبجوی کمیاب", "قهوهٔ کمیاب"). Without it "آبجو کمیاب" says that
/// beer is scarce.
TEST_F(PersianNames, EveryNameJoinsItsGradeByTheEzafe) {
    SaveGame([](GameManager&) { LocalizeManager::Instance().SetCurrLanguage(eLanguageType::Persian); });
    StartStage();
    // Gives only the sign to be added: "آبجو" ends in و and gets "ی", "قهوه" ends in ه and gets
    // the combining hamza. Any other ending gets nothing, and the grade follows after a plain
    // space.
    const auto ezafe = [](const std::string& name) -> std::string {
        if (name.ends_with("ا") || name.ends_with("و")) return "ی";
        if (name.ends_with("ه")) return "\u0654";
        return "";
    };
    for (const eFoodGradeType grade : {eFoodGradeType::Rare, eFoodGradeType::SuperRare}) {
        const std::string word = Localize(Format("FoodGradeType_{0}", grade));
        for (const eFoodCategoryType category : {eFoodCategoryType::Food, eFoodCategoryType::FoodMaterial,
                                                 eFoodCategoryType::Drink, eFoodCategoryType::Dessert}) {
            const ItemRange range = ItemsOf(category);
            for (int item = range.first; item <= range.last; ++item) {
                const std::string name = Localize(GameManager::GetFoodItemSpriteName(category, item));
                // Dishes and market items are named by different methods, and both must give the
                // same pattern, with the grade's word in double brackets.
                EXPECT_EQ(category == eFoodCategoryType::Food
                              ? GameManager::GetFoodName(item, grade)
                              : GameManager::GetFoodItemName(category, eFoodItemType{item}, grade),
                          Format("{0}{1} (({2}))", name, ezafe(name), word));
            }
        }
    }

    // As the player reads them: a drink and a dish that end in a vowel.
    using enum eFoodGradeType;
    // These two popups are only for the pictures; the names themselves have been compared above.
    PopupManager::Instance().Show<ItemInformationPopup>()->Init(eFoodCategoryType::Drink, eFoodItemType{203}, Rare);
    Wait(1);
    Shot("Persian-ezafe-drink");
    PopupManager::Instance().Get<ItemInformationPopup>()->CloseConfirm();
    PopupManager::Instance().Show<FoodInformationPopup>()->Init(5, "100", SuperRare);
    Wait(1);
    Shot("Persian-ezafe-dish");
}

// Takes the languages from the enum, so a new one is tested without a change here.
INSTANTIATE_TEST_SUITE_P(All, Languages, testing::ValuesIn(EnumValues<eLanguageType>()),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

}  // namespace
}  // namespace solvarra
