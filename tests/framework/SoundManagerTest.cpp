/*
 * Checks music, effects and repeating work sounds through the sources below SoundManager's node,
 * without real playback. Each step runs the tick list and then the engine, so fades, delays and
 * repeats advance in fixed steps. Tests read clip names from Audio and volumes from the named
 * sources. A test that expects log lines must take them itself, since TearDown demands an empty
 * log.
 */
#include "framework/SoundManager.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/QNTimerController.h"
#include "framework/UpdateManager.h"
#include "state/GameManager.h"
#include "support/FakePlatform.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.TakeLines(), IsEmpty()); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            updates.QN_OnUpdate();
            engine.Step();
        }
    }
    // The cast drops any part of a step; 0.5 s is 30 steps at 60 a second.
    void Wait(float seconds) { Step(static_cast<int>(seconds * Time::kStepsPerSecond)); }

    /// How often the source's volume changes in the next five seconds.
    int CountVolumeSteps(const AudioSource& source) {
        // A change made before the first step, for instance by PlayBGM itself, is not counted.
        int changes = 0;
        for (int i = 0; i < 5 * Time::kStepsPerSecond; ++i) {
            const float before = source.Volume();
            Step();
            changes += source.Volume() != before;
        }
        return changes;
    }

    AudioSource& Source(std::string_view name) { return *sound.GetNode().Find(name)->Get<AudioSource>(); }
    AudioSource& Track(eBGMType type) { return Source(Format("BGM_{0}", type)); }
    // The index is padded to two digits, so 5 finds "Effect05".
    AudioSource& Effect(int index) { return Source(Format("Effect{0:00}", index)); }

    LogRecorder log;
    FakePlatform platform;
    Resources resources;
    Audio audio;
    UpdateManager updates;
    QNTimerController timers;
    GameManager game;
    Engine engine;
    SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundManagerTest, EveryTrackAndEffectHasItsClip) {
    // A missing clip would also leave a log line and fail in TearDown, so the enum values gone
    // through here do not include None.
    for (const eBGMType type : EnumValues<eBGMType>()) sound.PlayBGM(type);
    for (const eSoundEffectType type : EnumValues<eSoundEffectType>()) sound.PlayEffect(type);
    EXPECT_EQ(audio.TakePlayed().size(), 8U + 56U);

    // The random draws are scripted: 0, 2 and 9 pick the first, second and third clip, once for
    // the buttons and once for the pops.
    platform.random.nextInts = {0, 2, 9, 0, 2, 9};
    for (int i = 0; i < 3; ++i) sound.PlayEffect_Button();
    for (int i = 0; i < 3; ++i) sound.PlayEffect_Pop(1);
    EXPECT_THAT(audio.TakePlayed(), ElementsAre("Button01", "Button02", "Button03", "Pop01", "Pop02", "Pop03"));
}

TEST_F(SoundManagerTest, TracksCrossFade) {
    sound.PlayBGM(eBGMType::GameMain);
    EXPECT_EQ(CountVolumeSteps(Track(eBGMType::GameMain)), 9);
    EXPECT_EQ(Track(eBGMType::GameMain).Volume(), 1);

    sound.PlayBGM(eBGMType::RestaurantOpen);
    // The old track fades out in 20 changes and only then stops, while the new one rises to its
    // own full volume of 0.8.
    EXPECT_EQ(CountVolumeSteps(Track(eBGMType::GameMain)), 20);
    EXPECT_FALSE(Track(eBGMType::GameMain).IsPlaying());
    EXPECT_EQ(Track(eBGMType::RestaurantOpen).Volume(), 0.8F);
    // Long enough to show that the track goes on and does not end with its fade.
    Wait(100);
    EXPECT_TRUE(Track(eBGMType::RestaurantOpen).IsPlaying());
}

TEST_F(SoundManagerTest, APlayingTrackIsNeverRestartedButItsPredecessorIsCut) {
    sound.PlayBGM(eBGMType::GameMain);
    Wait(2);
    // One call would leave GameMain fading out, as in the test above; the repeated ones end it at
    // once. They must not start Report or its fade again, so the nine changes still come and the
    // clip is played once.
    for (int i = 0; i < 3; ++i) sound.PlayBGM(eBGMType::Report);
    EXPECT_FALSE(Track(eBGMType::GameMain).IsPlaying());
    EXPECT_EQ(CountVolumeSteps(Track(eBGMType::Report)), 9);
    EXPECT_THAT(audio.TakePlayed(), ElementsAre("GameMain", "Report"));
}

TEST_F(SoundManagerTest, StoppingDuringAFadeInReachesSilenceAndTheTrackCanComeBack) {
    sound.PlayBGM(eBGMType::GameMain);
    Wait(2);
    sound.PlayBGM(eBGMType::Shop);
    Wait(0.5F);
    // The second stop comes during the fade-out and must neither cut it nor begin it anew: Shop
    // still plays right after it and is silent three seconds later.
    sound.StopBGM();
    sound.StopBGM();
    EXPECT_TRUE(Track(eBGMType::Shop).IsPlaying());
    Wait(3);
    EXPECT_FALSE(Track(eBGMType::Shop).IsPlaying());
    EXPECT_FALSE(Track(eBGMType::GameMain).IsPlaying());

    sound.PlayBGM(eBGMType::Shop);
    Wait(2);
    sound.StopBGM();
    Wait(0.5F);
    // The fade-out is only half a second old. Five more seconds show that what is left of it
    // cannot silence the track that was brought back.
    sound.PlayBGM(eBGMType::Shop);
    Wait(5);
    EXPECT_TRUE(Track(eBGMType::Shop).IsPlaying());
    EXPECT_EQ(Track(eBGMType::Shop).Volume(), 1);
}

TEST_F(SoundManagerTest, WhatIsMissingIsLogged) {
    sound.StopBGM();
    sound.PauseBGM();
    sound.ResumeBGM();
    sound.PlayBGM(eBGMType::None);
    sound.PlayEffect(eSoundEffectType::None);
    // Stopping an effect that is not playing logs nothing, so six calls leave five lines.
    sound.StopEffect(eSoundEffectType::Gold);
    Wait(1);
    EXPECT_THAT(
        log.TakeLines(),
        ElementsAre("SoundManager:: StopBGM - audioSource is null.", "SoundManager:: PauseBGM - audioSource is null.",
                    "SoundManager:: ResumeBGM - audioSource is null.", "SoundManager:: PlayBGM - audioSource is null.",
                    "SoundManager:: PlayEffect - clip is null. path: Sound/Effect/None"));
}

TEST_F(SoundManagerTest, TheSettingsGateEverything) {
    sound.PlayBGM(eBGMType::GameMain);
    // Fills every source, so that the effects refused below find none free.
    for (int i = 0; i < SoundManager::kEffectSourceCount; ++i) sound.PlayEffect(eSoundEffectType::Gold);
    audio.TakePlayed();
    game.SetSound(false);
    game.SetSoundEffect(false);
    sound.PauseBGM();
    // With the sound off, resuming must leave the paused track silent.
    sound.ResumeBGM();
    sound.PlayEffect(eSoundEffectType::Tap);
    sound.PlayEffect(eSoundEffectType::Tap);
    sound.StartEffect_Talk();
    EXPECT_FALSE(Track(eBGMType::GameMain).IsPlaying());
    // No step has passed since the sources were filled. A refused effect still silences source 0,
    // but the second one goes no further, and source 1 plays on.
    EXPECT_FALSE(Effect(0).IsPlaying());
    EXPECT_TRUE(Effect(1).IsPlaying());

    // The choice of track is remembered though nothing plays: once the sound is on again,
    // ResumeBGM starts Shop and not GameMain. The talking asked for while effects were off does
    // not start later either.
    sound.PlayBGM(eBGMType::Shop);
    game.SetSoundEffect(true);
    Wait(1);
    EXPECT_THAT(audio.TakePlayed(), IsEmpty());
    game.SetSound(true);
    sound.ResumeBGM();
    EXPECT_THAT(audio.TakePlayed(), ElementsAre("Shop"));
}

TEST_F(SoundManagerTest, DelayedEffectsKeepTheirOwnClipAndVolume) {
    sound.PlayEffect(eSoundEffectType::Gold, 0.3F, 0.5F);
    Wait(0.1F);
    // With two arguments the number is the delay, not the volume: nothing plays yet, and the
    // volume ends at the usual 0.8. Gold is due at 0.5 s and Bang at 0.6 s, which gives the order
    // below.
    sound.PlayEffect(eSoundEffectType::Bang, 0.5F);
    EXPECT_THAT(audio.TakePlayed(), IsEmpty());
    Wait(1);
    EXPECT_THAT(audio.TakePlayed(), ElementsAre("Gold", "Bang"));
    EXPECT_EQ(Effect(0).Volume(), 0.3F);
    EXPECT_EQ(Effect(1).Volume(), 0.8F);
}

TEST_F(SoundManagerTest, AnEffectCanSwellAndFadeOut) {
    sound.PlayEffect(eSoundEffectType::Tap);
    sound.PlayEffect(eSoundEffectType::DrumRoll);
    for (int i = 0; i < 6; ++i) sound.VolumeUpEffect(eSoundEffectType::DrumRoll);
    sound.StopEffect(eSoundEffectType::DrumRoll);
    EXPECT_EQ(CountVolumeSteps(Effect(1)), 20);
    EXPECT_EQ(Effect(1).Volume(), 0);
    // Tap plays on source 0 and keeps its volume, so swelling and stopping touch only the source
    // of the named effect.
    EXPECT_EQ(Effect(0).Volume(), 0.8F);
}

TEST_F(SoundManagerTest, FootstepsCycleAndStopAtOnce) {
    sound.StartEffect_Walk();
    Wait(0.95F);
    EXPECT_THAT(audio.TakePlayed(), ElementsAre("Walk01", "Walk02", "Walk03", "Walk04", "Walk01"));
    // A new start while walking begins the cycle again at Walk01 instead of going on to Walk02. It
    // is the sixth sound, hence source 5.
    sound.StartEffect_Walk();
    Step();
    EXPECT_TRUE(Effect(5).IsPlaying());
    sound.StopEffect_Walk();
    // Unlike StopEffect, which fades, this has to be silent without a single step, and the second
    // waited after it shows that no further footstep was left pending.
    EXPECT_FALSE(Effect(5).IsPlaying());
    Wait(1);
    EXPECT_THAT(audio.TakePlayed(), ElementsAre("Walk01"));
}

TEST_F(SoundManagerTest, WorkSoundsRepeatAtTheirOwnPace) {
    sound.StartEffect_Talk();
    sound.StartEffect_WashDish();
    sound.StartEffect_CleanSeat();
    Wait(0.95F);
    sound.StopEffect_Talk();
    sound.StopEffect_WashDish();
    Wait(0.5F);
    sound.StopEffect_CleanSeat();
    // Nothing may follow once the last sound is stopped. Until then each kept its own pace: three
    // times Talk and two each of the others.
    Wait(2);
    EXPECT_THAT(audio.TakePlayed(),
                ElementsAre("Talk", "WashDish", "CleanSeat", "Talk", "WashDish", "Talk", "CleanSeat"));
}

}  // namespace
}  // namespace solvarra
