#include <regex>

#include "engine/assets/Resources.h"
#include "framework/LocalizeManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using Malay = GameTest;

/// Malay has two words for "you": the friendly awak, which the cats and the game's notes say, and the formal anda of
/// the system's own messages. A note that says anda turns the cat stiff in mid-game.
TEST_F(Malay, TheCatsAndTheirNotesSayAwakAndTheSystemAnda) {
    SaveGame([](GameManager&) { LocalizeManager::Instance().SetCurrLanguage(eLanguageType::Malay); });
    StartStage();
    const std::regex system(R"((SystemMessage|Option|Share|AppPush)\w*)");
    const std::regex anda(R"(\banda\b)", std::regex::icase);
    const std::regex awak(R"(\bawak\b)", std::regex::icase);
    const std::string table = Resources::Instance().LoadText("XML/Localization").value();
    int keys = 0;
    for (std::size_t at = 0; (at = table.find("<Key>", at)) != std::string::npos; ++keys) {
        at += std::size("<Key>") - 1;
        const std::string key = table.substr(at, table.find('<', at) - at);
        const std::string text = Localize(key);
        const bool isSystem = std::regex_match(key, system);
        EXPECT_FALSE(std::regex_search(text, isSystem ? awak : anda)) << key << " = " << text;
    }
    EXPECT_GT(keys, 500);
}

}  // namespace
}  // namespace solvarra
