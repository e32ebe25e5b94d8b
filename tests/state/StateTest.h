/*
 * Gives the state tests a game that loads its tables from a source they can alter. Text handed to
 * ReplacedTables goes into a map by path, and Load looks there before it falls back on the shipped
 * tables. StateTest loads the localization and starts a game in its constructor; a test calls
 * NewGame again to play on replaced tables. After the test's body, TearDown compares what is left
 * in the log with an empty list.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "shell/Managers.h"
#include "support/FakePlatform.h"
#include "support/Staging.h"

namespace solvarra {

/// The shipped tables, with some replaced.
class ReplacedTables final : public TableSource {
public:
    /// `rows` holds the inside of each row's element.
    ReplacedTables& With(const std::string& table, const std::vector<std::string>& rows) {
        // With("Drink", {"x"}) gives "<Drinks><Drink>x</Drink>\n</Drinks>" under the key
        // "XML/Drink".
        std::string text;
        for (const std::string& row : rows) text += Format("<{0}>{1}</{0}>\n", table, row);
        return WithText(table, Format("<{0}s>{1}</{0}s>", table, text));
    }

    ReplacedTables& WithText(const std::string& table, std::optional<std::string> text) {
        m_texts["XML/" + table] = std::move(text);
        return *this;
    }

    std::optional<std::string> Load(std::string_view path) const override {
        const auto found = m_texts.find(std::string(path));
        // An entry that holds nullopt still counts as found, so the table is reported missing
        // instead of being loaded from the shipped ones.
        return found == m_texts.end() ? TableSource::Load(path) : found->second;
    }

private:
    std::map<std::string, std::optional<std::string>> m_texts;
};

inline std::string UpgradeRow(eUpgradeType type, int level, eUpgradeRewardType effect, std::string_view value,
                              int price = 10) {
    return Format(
        "<Index>0</Index><UpgradeType>{0}</UpgradeType><ItemPrice>{1}</ItemPrice><Level>{2}</Level>"
        "<RewardType>{3}</RewardType><RewardValue>{4}</RewardValue>",
        ToInt(type), price, level, ToInt(effect), value);
}

/// A new game in English, without screens. A test fails if it leaves anything in the log.
class StateTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;
    using Category = eFoodCategoryType;
    using Effect = eUpgradeRewardType;
    using Grade = eFoodGradeType;
    using Item = eFoodItemType;
    using Upgrade = eUpgradeType;

    StateTest() {
        LocalizeManager::Instance().LoadLocalization();
        NewGame();
    }

    void NewGame(const TableSource& tables = {}) {
        game.LoadXML(tables);
        game.Init();
    }

    /// The texts of another language from now on.
    static void Speak(eLanguageType language) {
        LocalizeManager::Instance().SetCurrLanguage(language);
        LocalizeManager::Instance().Clear();
        LocalizeManager::Instance().LoadLocalization();
    }

    // A test that provokes messages on purpose has to take them from the log itself before it
    // ends.
    void TearDown() override { EXPECT_EQ(log.TakeLines(), Lines()); }

    LogRecorder log;
    FakePlatform platform;
    Resources resources;
    Audio audio;
    Managers managers;
    Engine engine;
    GameManager& game = GameManager::Instance();
};

}  // namespace solvarra
