/*
 * Plays single steps of the guide without the rest of the tutorial, by setting the step in
 * GameManager and letting TutorialPopup appear. The tests then sample the popup at chosen moments:
 * the cat's sprite, the typed text, the arrow, the finger and the sounds. Every wait is measured
 * from the moment the step shows, so a change to the popup's timing shows up here first.
 */
#include "screens/tutorial/TutorialPopup.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Image.h"
#include "framework/LocalizeManager.h"
#include "framework/PopupManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

class TutorialPopupTest : public GameTest {
protected:
    void SetUp() override {
        StartStage();
        PopupManager::Instance().Show<TutorialPopup>();
    }

    static void ShowStep(eTutorialType step) {
        // Appear takes no argument, so the step has to be in GameManager before it is called.
        GameManager::Instance().SetTutorialType(step);
        TutorialPopup::Appear();
    }

    /// The emote whose frames the cat shows now, as "Yawn" of "MyCharacter_Emote_Yawn_03".
    std::string Face() {
        const std::string name = WaitFor("BtnMessage/Cat").Get<Image>()->GetSprite()->name;
        const std::string prefix = "MyCharacter_Emote_";
        if (!name.starts_with(prefix)) return name;
        // Cuts at the last underscore, which drops the frame number: in the name above the prefix
        // is 18 long and the last underscore is at 22, which leaves the 4 letters of "Yawn". A
        // sprite without the prefix is returned whole, so that a failed check names it.
        return name.substr(prefix.size(), name.rfind('_') - prefix.size());
    }
};

TEST_F(TutorialPopupTest, TheCatsFaceFollowsTheMoodOfTheStep) {
    using enum eTutorialType;
    struct Case {
        eTutorialType step;
        /// Seconds after the step shows, and the face at that moment.
        std::vector<std::pair<float, std::string>> faces;
    };
    const Case cases[] = {
        {GoToSolvarra, {{0.1F, "Appear"}, {2.1F, "Yawn"}, {4.1F, "WakeUp"}, {5.6F, "Talking"}}},
        {PurchaseFoodMaterial, {{0.1F, "Talking"}, {1.1F, "HeartAppear"}, {2.1F, "HeartTalking"}}},
        {OpenRestaurant, {{0.1F, "Talking"}, {1.1F, "HeartAppear"}, {4.1F, "HeartDisappear"}}},
        {CallCustomer, {{0.1F, "Talking"}, {2.1F, "EyeBlink"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.step));
        ShowStep(c.step);
        float now = 0;
        for (const auto& [at, face] : c.faces) {
            // The times count from the start of the step, so only the difference is waited: 0.1,
            // 2.0, 2.0 and 1.5 s for GoToSolvarra.
            Wait(at - now);
            now = at;
            EXPECT_EQ(Face(), face) << "at " << at << " s";
        }
        TutorialPopup::Disappear();
        Wait(0.5F);
    }
}

TEST_F(TutorialPopupTest, ALineTakesFourHundredthsOfASecondALetter) {
    for (const eTutorialType step : {eTutorialType::CallCustomer, eTutorialType::OpenRestaurant}) {
        SCOPED_TRACE(EnumName(step));
        const std::string line = Localize(Format("Tutorial_CharacterMessage_{0}_01", step));
        // Short lines take half a second all the same: 10 letters would need 0.4 s and get 0.5,
        // while 50 letters take 2 s. The arrow is then looked for 0.05 s before and after that
        // moment.
        const float typing = std::max(static_cast<float>(ParseText(line, false).size()) * 0.04F, 0.5F);
        ShowStep(step);
        Wait(typing - 0.05F);
        EXPECT_FALSE(Shows("NextArrow"));
        Wait(0.1F);
        EXPECT_TRUE(Shows("NextArrow"));
        Wait(0.2F);
        std::string plain = line;
        for (const std::string_view mark : {"((", "))"}) {
            // Both marks are two characters long, hence the fixed 2.
            for (auto at = plain.find(mark); at != std::string::npos; at = plain.find(mark)) plain.erase(at, 2);
        }
        EXPECT_EQ(TextOf("TutorialLine"), plain);
        TutorialPopup::Disappear();
        Wait(0.5F);
    }
}

TEST_F(TutorialPopupTest, LinesWaitForATapOnceTypedAndTheFingerFollowsTheLast) {
    ShowStep(eTutorialType::PurchaseFoodMaterial);
    Wait(0.5F);
    const std::string first = TextOf("TutorialLine");
    // Neither a tap nor Escape may skip a line that is still being typed.
    TapOver("BtnMessage");
    driver->Back();
    WaitFor("NextArrow");
    EXPECT_EQ(TextOf("TutorialLine"), first);

    TapOver("BtnMessage");
    WaitFor("NextArrow");
    EXPECT_NE(TextOf("TutorialLine"), first);
    EXPECT_FALSE(Shows("TutorialFinger"));

    TapOver("BtnMessage");
    WaitFor("TutorialFinger", 1);
    EXPECT_FALSE(Shows("BtnMessage"));
}

TEST_F(TutorialPopupTest, AStepThatIsDoneEarlyLeavesNothingBehind) {
    // One whose finger is still to come, one whose box is, and one in the middle of a line.
    for (const eTutorialType step : {eTutorialType::StartGame, eTutorialType::Report, eTutorialType::CallCustomer}) {
        ShowStep(step);
        Wait(0.5F);
        TutorialPopup::Disappear();
        // Empties the list of sounds, so that the next call returns just those of the ten seconds
        // after the step is gone.
        driver->TakeSounds();
        Wait(10);
        EXPECT_EQ(driver->TakeSounds(), std::vector<std::string>());
        // An invisible leftover would still catch taps here.
        EXPECT_EQ(HitTest(driver->Root(), {}), nullptr);
    }
}

}  // namespace
}  // namespace solvarra
