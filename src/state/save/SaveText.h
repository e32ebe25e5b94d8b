#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/goals/QuestData.h"
#include "state/goals/RestaurantGradeData.h"
#include "state/save/SavedGame.h"

namespace solvarra {

class GameTables;
enum class eLanguageType;

/// Everything that a save text says.
struct SaveContents {
    SavedGame game;
    eLanguageType language{};
    /// Copies of the table rows that the game's key lists name, with their progress.
    std::vector<QuestData> quests;
    std::vector<RestaurantGradeData> grades;
};

/// The plain text of the save. The keys and their order are a file format.
std::string WriteSaveText(const SaveContents& contents);

/// The player's settings and the language, as a record of the save text's own entries.
std::string WriteSettingsText(const SavedGame& game, eLanguageType language);
/// Reads such a record, or a whole save text, into `game`'s settings and tells the language. Nothing, with a warning,
/// if it is malformed, and `game` stays as it was.
std::optional<eLanguageType> ReadSettingsText(std::string_view text, SavedGame& game);
/// A plain save text with the settings and the language of `game` and `language`, and all else as it was. Nothing, with
/// a warning, if the text is malformed.
std::optional<std::string> RewriteSettings(std::string_view saveText, const SavedGame& game, eLanguageType language);

/// Reads a plain save text over `current`, whose records stay where the text has none. Entries that the tables do not
/// know are dropped. Nothing, with a warning, if any part of the text is malformed.
std::optional<SaveContents> ReadSaveText(std::string_view text, const SavedGame& current, const GameTables& tables);

}  // namespace solvarra
