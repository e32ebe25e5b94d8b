/*
 * Puts the whole game into a chosen market state, then drives it through the screen. The static
 * helpers write straight into the GameManager singleton, so they suit the prepare callback of
 * StartAtMarket, which runs before the taps that lead to the market. The other helpers tap buttons
 * and wait for popups to come and go.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/Messages.h"
#include "framework/PopupManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {

/// Visits the market in the whole game.
class MarketVisitTest : public GameTest {
protected:
    using enum eFoodCategoryType;
    using Item = eFoodItemType;
    using Grade = eFoodGradeType;

    static constexpr int kAllLevels = 1000;

    static GameManager& State() { return GameManager::Instance(); }
    static int InBasket(eFoodCategoryType category) { return State().GetInventoryCount_Temp(category); }
    static int OpenPopups() { return PopupManager::Instance().GetPopupListCount(); }

    // Levels beyond the last are skipped, so a count as large as kAllLevels does no harm. The
    // refresh runs once, after the loop.
    static void Upgrade(eUpgradeType type, int levels = 1) {
        for (int level = 0; level < levels; ++level) {
            if (!State().CheckFinishedUpgrade(type, State().GetUpgradeNextSeq(type))) State().AddUpgrade(type, false);
        }
        State().RefreshUpgradeData();
    }

    static void OpenStall(int seq, eUpgradeType type, int levels = 1) {
        Upgrade(type, levels);
        State().AddShopkeeper(seq, type);
        State().RefreshShopkeeperData();
    }

    static void OpenBlackCat(int levels = 1) {
        Upgrade(eUpgradeType::Market_BlackCat, levels);
        State().blackCatData().RefreshFreeFoodData();
    }

    static void Stock(int seq, int slot, Item item, int count, int price, Grade grade = Grade::Normal) {
        State().GetShopkeeperData(seq)->GetItemData(slot)->RefreshData(item, grade, count, price);
    }

    // The loop ends only if each onion raises the material count; a full pantry is left as it is.
    static void FillPantry() {
        while (State().GetFoodMaterialListCount() < State().foodMaterialInventoryCapacity()) {
            State().AddFoodItem(FoodMaterial, Item::Onion, Grade::Normal);
        }
    }

    // Prepare runs last and can still overwrite the gold. An empty one is skipped, because calling
    // an empty std::function throws.
    void StartAtMarket(int gold, const std::function<void()>& prepare = {}) {
        StartInRestaurant([&](GameManager& game) {
            game.savedGame().gold = gold;
            game.SetCheckTutorial_RareFood();
            if (prepare) prepare();
        });
        Tap("BtnSolvarra");
        WaitFor("BtnGoHome");
        Wait(1);
    }

    void GoHome() {
        Tap("BtnGoHome");
        Tap("BtnConfirm");
        WaitUntilGone("UISolvarra");
    }

    /// Waits for the message box with the text of that key, and confirms it.
    void ExpectAlert(std::string_view key) {
        const Label& text = *WaitFor("CommonPopup").Find("Desc")->Get<Label>();
        // The localized text is converted first, so the label must hold the converted form and not
        // the raw string.
        EXPECT_EQ(text.Text(), GameManager::ConvertTextToColor(Localize(key)));
        Wait(0.6F);
        Shot(Format("market-{0}", key));
        Tap("BtnConfirm");
        WaitUntilGone("CommonPopup");
    }

    void ExpectAndLeave(std::string_view popup) {
        WaitFor(popup);
        Wait(1);
        driver->Back();
        WaitUntilGone(popup);
    }
};

}  // namespace solvarra
