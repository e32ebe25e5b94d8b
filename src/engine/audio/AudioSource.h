#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace solvarra {

struct AudioClip;
class Voice;

/// Plays one clip at a time. It counts steps to know when the clip ends, so the game plays alike with any device or
/// none. The time scale does not slow it.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    /// What the next `Play` plays.
    const AudioClip* Clip() const { return m_clip; }
    void SetClip(const AudioClip* clip) { m_clip = clip; }
    /// Clamped to the range from 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    bool Loops() const { return m_loop; }
    void SetLoop(bool loop);

    /// From the clip's beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

private:
    void Update() override;
    void OnDisable() override { Stop(); }

    const AudioClip* m_clip = nullptr;
    float m_volume = 1;
    bool m_loop = false;
    bool m_playing = false;
    float m_length = 0;
    float m_time = 0;
    std::shared_ptr<Voice> m_voice;
};

}  // namespace solvarra
