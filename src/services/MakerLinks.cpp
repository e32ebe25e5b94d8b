/*
 * Copies the maker's addresses from the build settings into strings of their own, and picks
 * between the usual and the Korean form of an address when it is needed.
 */
#include "services/MakerLinks.h"

#include "BuildSettings.h"
#include "framework/LocalizeManager.h"

namespace solvarra {

const std::string& RegionalAddress::ForCurrentLanguage() const {
    // Korean players get the usual address too where no Korean one was given. The result refers to
    // a member, so it must not outlive this object.
    return LocalizeManager::Instance().currLanguage() == eLanguageType::Korean && !korean.empty() ? korean : usual;
}

MakerLinks MakerLinks::FromBuild() {
    using std::string;
    MakerLinks links{.termsOfUse = string(build::kTermsLink),
                     .faceBook = string(build::kFaceBookLink),
                     .twitter = string(build::kTwitterLink),
                     .instagram = string(build::kInstagramLink),
                     .blog = string(build::kBlogLink),
                     .supportMail = {string(build::kSupportMail), string(build::kSupportMailKorean)},
                     .storePage = string(build::kMakerStoreLink)};
    // The usual link decides: a game that has only a Korean one is left out.
    for (const auto& [name, art, link, koreanLink] : build::kOtherGames) {
        if (!link.empty()) links.otherGames.push_back({string(name), string(art), {string(link), string(koreanLink)}});
    }
    return links;
}

}  // namespace solvarra
