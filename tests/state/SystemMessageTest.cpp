/*
 * Opens the game's system messages and checks when they appear, that they are drawn, and that text
 * from outside comes through unchanged. The folder tests feed hostile or very long folder names
 * through the platform's store watch and wait for the popup's label. They then parse the label's
 * markup to see whether any of the name was taken for a tag. The last test draws a marked copy of
 * the label's text and compares positions in the picture, since reading order cannot be seen in
 * the string.
 */
#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/text/Markup.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "popups/common/CommonPopup.h"
#include "state/GameManager.h"
#include "support/GameTest.h"
#include "support/TextPictures.h"

namespace solvarra {
namespace {

using SystemMessageTest = GameTest;

TEST_F(SystemMessageTest, OnlyFailuresThatWereAskedAboutOpenAPopup) {
    StartStage();
    const PopupManager& popups = PopupManager::Instance();
    // Three cases that must stay silent: a network that is there, a call that succeeded, and a
    // missing network that the caller did not ask to hear about.
    EXPECT_TRUE(GameManager::CheckNetwork(true));
    GameManager::ShowCallbackMessagePopup(eCallBackType::Success);
    platform.reachability = Reachability::NotReachable;
    EXPECT_FALSE(GameManager::CheckNetwork(false));
    EXPECT_EQ(popups.GetPopupListCount(), 0);

    // The same missing network as above; only the argument differs, and now the popup opens.
    EXPECT_FALSE(GameManager::CheckNetwork(true));
    EXPECT_TRUE(popups.CheckExist<CommonPopup>());
}

TEST_F(SystemMessageTest, EveryMessageFitsItsPopup) {
    StartStage();
    for (const eCallBackType code : EnumValues<eCallBackType>()) {
        GameManager::ShowCallbackMessagePopup(code);
        Wait(1);
        Shot(Format("system-message-{0}", code));
        // Each popup is closed before the next code is shown, so that no shot holds two messages.
        PopupManager::Instance().Close();
        Wait(1);
    }
}

/// Joiners, marks of direction and isolates.
bool IsInvisible(char32_t code) {
    return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2069) || code == 0x061C || code == 0xFEFF;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    // The number of bytes that follow the first. For U+2026 it is 2: the first byte is 0xE0 | 0x2
    // = 0xE2, and the loop adds 0x80 and 0xA6, six bits at a time from the top.
    const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(((0xFF00 >> (tail + 1)) & 0xFF) | (code >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

/// What a label shows, in reading order: its characters without markup and without the invisible ones.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const StyledCharacter& character : ParseText(text, true)) {
        if (IsInvisible(character.code)) continue;
        AppendUtf8(shown, character.code);
    }
    return shown;
}

/// 3,785 characters, as deep as a folder may lie, ending in a name as long as a file system allows.
std::string DeepFolder() {
    std::string folder = "/home/cat";
    // Grows past 3,529 characters and is then cut to exactly that; the slash and 255 letters below
    // make up the other 256. The names are plain ASCII, so the cut cannot split a character.
    for (int depth = 1; folder.size() < 3785 - 256; ++depth) folder += Format("/Spielstand-{0}", depth);
    folder.resize(3785 - 256);
    return folder + "/" + std::string(255, 'w');
}

class OutsideTexts : public SystemMessageTest {
protected:
    /// The message on the screen, which names `folder`, fits its frame and shows every character as it is.
    void ExpectTold(const std::string& folder, const std::string& shot) {
        Node& desc = WaitFor("Message/Desc");
        Wait(1);
        Shot(shot);
        const std::string& text = desc.Get<Label>()->Text();
        // A tag in the folder's name that took effect would give some character a size or another
        // color, and so fail here.
        const auto isPlain = [](const StyledCharacter& character) {
            return !character.size && character.color == Color::Hex(0x323232);
        };
        EXPECT_TRUE(std::ranges::all_of(ParseText(text, true), isPlain)) << shot << ": " << text;
        const std::string shown = Shown(text);
        // The name full of tags has 38 characters and must appear whole; the deep folder has 3,785
        // and may be shortened, but has to keep its first 10 and last 20.
        if (folder.size() < 40) {
            EXPECT_NE(shown.find(folder), std::string::npos) << shot << ": " << shown;
        } else {
            // Its middle gives way.
            EXPECT_NE(shown.find(folder.substr(0, 10)), std::string::npos) << shot;
            EXPECT_NE(shown.find("\u2026"), std::string::npos) << shot;
            EXPECT_NE(shown.find(folder.substr(folder.size() - 20)), std::string::npos) << shot;
        }
        PopupManager::Instance().Close();
        WaitUntilGone("Message/Desc");
    }
};

TEST_F(OutsideTexts, FoldersInMessagesAreShownAsTheyAreNamedWithinTheFrame) {
    const std::string folders[] = {"/<size=99>Big</size>((Hi))<color=#F00>", DeepFolder(), "/data/a b/s"};
    for (const char* language : {"English", "German", "Arabic", "Thai", "Korean"}) {
        platform.systemLanguage = language;
        StartStage();
        GameManager::Instance().WatchSaves();
        for (std::size_t i = 0; i < std::size(folders); ++i) {
            SCOPED_TRACE(Format("{0} {1}", language, i));
            // Folders 0 and 2 come with a full disk, folder 1 with a folder that cannot be
            // written.
            const WriteProblem problem = i % 2 == 0 ? WriteProblem::FolderNotWritable : WriteProblem::DiskFull;
            platform.watch.NotWritten(platform.store, {problem, folders[i]});
            ExpectTold(folders[i], Format("SaveFailed-{0}-{1}", language, i));
            // A write that works again brings a message of its own, which has to be closed before
            // the next one is looked for.
            platform.watch.Written(platform.store);
            WaitFor("Message/Desc");
            PopupManager::Instance().Close();
            WaitUntilGone("Message/Desc");

            platform.watch.FoundDamaged({StoreKind::Game, folders[i] + "/store.json.damaged-1"});
            GameManager::Instance().TellDamagedFiles();
            ExpectTold(folders[i], Format("SaveDamaged-{0}-{1}", language, i));
        }
    }
}

TEST_F(OutsideTexts, AFolderKeepsItsOwnOrderInRightToLeftMessages) {
    for (const char* language : {"Arabic", "Persian", "Hebrew"}) {
        SCOPED_TRACE(language);
        platform.systemLanguage = language;
        StartStage();
        platform.watch.FoundDamaged({StoreKind::Game, "/data/a b/s/store.json.damaged-1"});
        GameManager::Instance().TellDamagedFiles();
        // The folder stands alone on the last line: its first slash in red, its last letter in blue.
        const Label& label = *WaitFor("Message/Desc").Get<Label>();
        Wait(1);
        Shot(Format("SaveDamaged-{0}-spaced", language));
        // A copy, so the marks below do not reach the label on the screen.
        TextRequest request = label.Request();
        std::string& text = request.text;
        // The end is marked before the start, so the search for the slash meets the folder's own
        // first, not the one in the closing tag added behind it.
        const std::size_t last = text.rfind('s');
        ASSERT_NE(last, std::string::npos);
        text.replace(last, 1, "<color=#0000FF>s</color>");
        // Without a line break the search would start at npos and find nothing, and the assertion
        // below would stop the test.
        const std::size_t first = text.find('/', text.rfind('\n'));
        ASSERT_NE(first, std::string::npos);
        text.replace(first, 1, "<color=#FF0000>/</color>");
        const TextPicture picture = Resources::Instance().Text().Draw(request, 1);
        // The slash has to lie left of the last letter even though the message around it runs from
        // right to left.
        EXPECT_LT(MiddleOf(picture, 0xFFFF0000), MiddleOf(picture, 0xFF0000FF)) << text;
    }
}

}  // namespace
}  // namespace solvarra
