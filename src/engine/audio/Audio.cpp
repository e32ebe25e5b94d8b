/*
 * Loads clips and plays them through an SDL device whose callback pulls samples from the mixer.
 * `Start` records the clip, then hands a new voice to the mixer and shares it with the caller. The
 * mixer and the paused state live outside the device, so `Reset` can replace the device and carry
 * on.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/VorbisFile.h"
#include "engine/core/Log.h"

namespace solvarra {
namespace {

/// About 23 ms.
constexpr Uint16 kBufferFrames = 1024;
/// Longer clips are streamed; in seconds.
constexpr float kLongestDecodedClip = 5;

}  // namespace

/// The system's default output, fed by the mixer from a thread of its own.
class Audio::Device {
public:
    explicit Device(Mixer& mixer) : m_initialised(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (!m_initialised) return;
        SDL_AudioSpec format{};
        format.freq = kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = kAudioChannels;
        format.samples = kBufferFrames;
        format.userdata = &mixer;
        format.callback = [](void* source, Uint8* bytes, int count) {
            // SDL counts bytes and the mixer samples: 8192 bytes are 2048 floats.
            static_cast<Mixer*>(source)->Mix(
                {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(count) / sizeof(float)});
        };
        // The last 0 allows no change of format, so SDL converts if the hardware differs and the
        // callback still gets floats. An id of 0 means failure.
        m_id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }

    ~Device() {
        if (IsOpen()) SDL_CloseAudioDevice(m_id);
        if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool IsOpen() const { return m_id != 0; }
    void SetPaused(bool paused) const { SDL_PauseAudioDevice(m_id, paused ? 1 : 0); }

private:
    bool m_initialised;
    SDL_AudioDeviceID m_id = 0;
};

Audio::Audio(AudioOutput output) : m_output(output), m_mixer(std::make_unique<Mixer>()) {
    Reset();
}

Audio::~Audio() = default;

void Audio::SetPaused(bool paused) {
    // The state is kept even without a device, for `Reset` to apply later.
    if (std::exchange(m_paused, paused) != paused && m_device) m_device->SetPaused(paused);
}

void Audio::Reset() {
    if (m_output == AudioOutput::None) return;
    // The old device is closed before the new one opens. If that fails, `m_device` stays null and
    // `Start` returns no voices.
    m_device.reset();
    auto device = std::make_unique<Device>(*m_mixer);
    if (!device->IsOpen()) {
        Log::Warning("Audio:: Reset - no audio device, playing in silence. {0}", SDL_GetError());
        return;
    }
    m_device = std::move(device);
    // SDL opens a device paused, so this call is also what starts the sound.
    m_device->SetPaused(m_paused);
}

const AudioClip* Audio::FindClip(std::string_view path) {
    if (const auto found = m_clips.find(path); found != m_clips.end()) return &found->second;

    AudioClip clip;
    clip.name = path.substr(path.rfind('/') + 1);
    clip.file = Format("{0}/{1}.ogg", Resources::Instance().Folder(), path);
    const std::unique_ptr<VorbisFile> file = VorbisFile::Open(clip.file);
    if (!file) return nullptr;
    clip.length = static_cast<float>(file->FrameCount()) / kSampleRate;
    // Without a device the samples stay empty. If one is opened later, such a clip is streamed,
    // however short.
    if (m_device && clip.length <= kLongestDecodedClip) {
        clip.samples.resize(file->FrameCount() * kAudioChannels);
        // The second `resize` trims the buffer to what was really decoded.
        clip.samples.resize(file->Read(clip.samples));
    }
    // A map never moves its elements, so the pointers handed out and those in `m_played` stay
    // valid as clips are added.
    return &m_clips.emplace(path, std::move(clip)).first->second;
}

std::vector<std::string> Audio::TakePlayed() {
    std::vector<std::string> names;
    names.reserve(m_played.size());
    for (const AudioClip* clip : m_played) names.push_back(clip->name);
    m_played.clear();
    return names;
}

std::shared_ptr<Voice> Audio::Start(const AudioClip& clip, float volume, bool loop) {
    // Recorded before the device is checked, so the list is the same in silence. At the limit the
    // oldest gives way.
    if (m_played.size() == kRecordLimit) m_played.pop_front();
    m_played.push_back(&clip);
    if (!m_device) return nullptr;
    auto voice = std::make_shared<Voice>(clip, volume, loop);
    m_mixer->Add(voice);
    return voice;
}

}  // namespace solvarra
