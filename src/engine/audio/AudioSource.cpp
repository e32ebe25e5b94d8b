/*
 * Plays a clip through a voice from `Audio`, but judges its end by counting steps, since there may
 * be no voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Time.h"

namespace solvarra {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    if (m_voice) m_voice->volume = m_volume;
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_voice) m_voice->loop = loop;
}

void AudioSource::Play() {
    Stop();
    if (!m_clip) return;
    m_voice = Audio::Instance().Start(*m_clip, m_volume, m_loop);
    m_playing = true;
    m_length = m_clip->length;
    m_time = 0;
    SetUpdates(Updates::Always);
}

void AudioSource::Stop() {
    // The mixer shares the voice: it fades it out and then drops it.
    if (m_voice) m_voice->stopped = true;
    m_voice.reset();
    m_playing = false;
}

void AudioSource::Update() {
    m_time += Time::kStep;
    if (m_time >= m_length) {
        // The excess carries over, so a loop keeps time: 1.25 in a clip of length 1 becomes 0.25.
        m_time -= m_length;
        m_playing = m_playing && m_loop;
    }
    if (!m_playing) SetUpdates(Updates::Never);
}

}  // namespace solvarra
