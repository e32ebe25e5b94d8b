#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Singleton.h"

namespace solvarra {

class Mixer;
class Voice;

enum class AudioOutput { None, Device };

/// The game's sound: its clips, and the device that plays them. Without a device everything behaves the same, in
/// silence. Make it after `Resources` and before `Engine`.
class Audio : public Singleton<Audio> {
public:
    /// How many names `TakePlayed` keeps.
    static constexpr std::size_t kRecordLimit = 1000;

    /// A device that cannot be opened is logged, and the game plays on without.
    explicit Audio(AudioOutput output = AudioOutput::None);
    ~Audio();

    bool HasDevice() const { return m_device != nullptr; }
    /// Holds all sound where it is, as when the window is minimised.
    void SetPaused(bool paused);
    /// Closes the device and opens it again as it was. What was playing goes on.
    void Reset();

    /// "Sound/Effect/Gold", loaded on first use; null if there is none.
    const AudioClip* FindClip(std::string_view path);

    /// The names of the clips started since the last taking, oldest first.
    std::vector<std::string> TakePlayed();

private:
    friend class AudioSource;
    class Device;

    /// Null without a device.
    std::shared_ptr<Voice> Start(const AudioClip& clip, float volume, bool loop);

    AudioOutput m_output;
    bool m_paused = false;
    std::map<std::string, AudioClip, std::less<>> m_clips;
    std::deque<const AudioClip*> m_played;
    std::unique_ptr<Mixer> m_mixer;
    /// Last, so that its thread has ended before anything it reads is destroyed.
    std::unique_ptr<Device> m_device;
};

}  // namespace solvarra
