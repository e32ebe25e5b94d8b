/*
 * Checks sound from the sample up: first a bare Mixer fed with hand-made Voices, then Audio and an
 * AudioSource stepped by an Engine. The mixer tests pull the buffers themselves, so playback moves
 * on by exactly the number of samples asked for. The AudioTest case runs once per SDL driver name
 * and expects a source to last equally long with and without a device.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/VorbisFile.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace solvarra {
namespace {

std::vector<float> Mix(Mixer& mixer, std::size_t count) {
    // The filler of 9 would show in the result if the mixer left a sample unwritten or added to
    // what was there.
    std::vector<float> samples(count, 9);
    mixer.Mix(samples);
    return samples;
}

TEST(MixerTest, SumsVoicesAndLoopsWithoutAGap) {
    const AudioClip clip{.samples = {0.5F, 0.25F, -0.5F, -0.25F}};
    Mixer mixer;
    mixer.Add(std::make_shared<Voice>(clip, 0.5F, true));
    mixer.Add(std::make_shared<Voice>(clip, 1.0F, false));
    // The loop gives 0.25, 0.125, -0.25, -0.125 and starts over; the other voice adds its four
    // samples and ends, so the loop is alone from the fifth on. The next buffer resumes at the
    // loop's third sample.
    EXPECT_EQ(Mix(mixer, 6), (std::vector{0.75F, 0.375F, -0.75F, -0.375F, 0.25F, 0.125F}));
    EXPECT_EQ(Mix(mixer, 4), (std::vector{-0.25F, -0.125F, 0.25F, 0.125F}));
}

TEST(MixerTest, AStopFadesOverOneBufferAndACrowdNeverClips) {
    const AudioClip clip{.samples = {0.5F, 0.5F}};
    Mixer mixer;
    const auto voice = std::make_shared<Voice>(clip, 1.0F, true);
    mixer.Add(voice);
    voice->stopped = true;
    // The fade falls evenly from sample to sample: 0.5 times 3/4, 2/4, 1/4 and 0. After it the
    // mixer has let go of the voice.
    EXPECT_EQ(Mix(mixer, 4), (std::vector{0.375F, 0.25F, 0.125F, 0.0F}));
    EXPECT_EQ(voice.use_count(), 1);

    for (int i = 0; i < 20; ++i) mixer.Add(std::make_shared<Voice>(clip, 1.0F, false));
    // Unlimited, twenty voices of 0.5 would add up to 10.
    EXPECT_LE(Mix(mixer, 2).front(), 1);
}

TEST(MixerTest, AStreamedClipRepeatsExactly) {
    const AudioClip clip{.file = Resources::DefaultFolder() + "/Sound/Effect/Gold.ogg"};
    const std::size_t length = VorbisFile::Open(clip.file)->FrameCount() * kAudioChannels;
    Mixer mixer;
    mixer.Add(std::make_shared<Voice>(clip, 1.0F, true));
    const std::vector<float> first = Mix(mixer, length);
    EXPECT_GT(std::ranges::max(first), 0.05F);
    EXPECT_EQ(Mix(mixer, length), first);
}

/// Runs with SDL's stand-in for a device, and with a driver that does not exist.
class AudioTest : public testing::TestWithParam<const char*> {
protected:
    // Audio has to be a local of the test, since a fixture member would be built before SetUp has
    // chosen the driver.
    void SetUp() override { setenv("SDL_AUDIODRIVER", GetParam(), 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    LogRecorder log;
    Resources resources;
};

TEST_P(AudioTest, ASourcePlaysAlikeWithOrWithoutADevice) {
    Audio audio(AudioOutput::Device);
    Engine engine;
    EXPECT_EQ(audio.HasDevice(), std::string_view(GetParam()) == "dummy");
    EXPECT_EQ(log.TakeLines().size(), audio.HasDevice() ? 0U : 1U);
    EXPECT_EQ(audio.FindClip("Sound/Effect/Nothing"), nullptr);
    EXPECT_TRUE(audio.FindClip("Sound/BGM/GameMain")->samples.empty());

    auto& source = engine.Root().AddChild("Source").Add<AudioSource>();
    source.SetClip(audio.FindClip("Sound/Effect/Gold"));
    const auto stepsPlayed = [&] {
        source.Play();
        int steps = 0;
        for (; source.IsPlaying() && steps < 1000; ++steps) engine.Step();
        return steps;
    };
    Time::SetTimeScale(0);
    // Sound goes on at time scale 0 and lasts the clip's length in steps, give or take one.
    EXPECT_NEAR(stepsPlayed(), source.Clip()->length * Time::kStepsPerSecond, 1.01);
    source.SetLoop(true);
    // A loop does not end by itself, so the counter's cap ends the wait.
    EXPECT_EQ(stepsPlayed(), 1000);
    audio.Reset();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"Gold", "Gold"}));

    for (std::size_t i = 0; i <= Audio::kRecordLimit; ++i) source.Play();
    EXPECT_EQ(audio.TakePlayed().size(), Audio::kRecordLimit);
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"),
                         [](const auto& driver) { return std::string(driver.param); });

}  // namespace
}  // namespace solvarra
