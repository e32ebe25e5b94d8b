#pragma once

#include <string>
#include <vector>

namespace solvarra {

/// An address of which players in Korean may have their own.
struct RegionalAddress {
    std::string usual;
    std::string korean;

    const std::string& ForCurrentLanguage() const;
};

/// An entry on the page of other games.
struct OtherGame {
    /// A text's key, or the name itself.
    std::string name;
    /// "Group/Name"; may be empty.
    std::string art;
    RegionalAddress link;
};

/// Where the game's maker can be found. Empty where the build was given nothing.
struct MakerLinks {
    std::string termsOfUse;
    std::string faceBook;
    std::string twitter;
    std::string instagram;
    std::string blog;
    RegionalAddress supportMail;
    std::string storePage;
    std::vector<OtherGame> otherGames;

    static MakerLinks FromBuild();
    /// Whether the page of other games has an entry to show: a game, or the maker's page in the store.
    bool HasOtherGames() const { return !otherGames.empty() || !storePage.empty(); }
};

}  // namespace solvarra
