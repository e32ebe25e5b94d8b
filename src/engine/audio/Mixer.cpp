/*
 * Adds up the playing voices into one buffer and softens its peaks. `Add` leaves a voice among the
 * newcomers, and the next `Mix` takes it over, so the lock guards just that handover and not the
 * mixing. A voice stays until `MixInto` returns false.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisFile.h"

namespace solvarra {
namespace {

constexpr std::size_t kSamplesPerPiece = 1024;

/// Rounds off the peaks of many effects at once, which would crackle if they were cut.
float Limit(float sample) {
    constexpr float kKnee = 0.8F;
    constexpr float kHeadroom = 1 - kKnee;
    const float excess = std::abs(sample) - kKnee;
    // Up to 0.8 nothing changes. Above that the curve flattens towards 1: a sample of 1.0 comes
    // out at about 0.95.
    return excess <= 0 ? sample : std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

Voice::Voice(const AudioClip& clip, float startVolume, bool loops)
    : volume(startVolume), loop(loops), m_clip(clip), m_gain(startVolume) {
    // If the file cannot be opened, `Read` finds no samples and the voice ends in its first
    // buffer.
    if (clip.samples.empty()) m_stream = VorbisFile::Open(clip.file);
}

Voice::~Voice() = default;

bool Voice::MixInto(std::span<float> output) {
    // A change of volume, or a stop, is spread over the buffer so that it does not click.
    const bool stopping = stopped;
    const float target = stopping ? 0 : volume.load();
    const float slope = (target - m_gain) / static_cast<float>(output.size());

    std::array<float, kSamplesPerPiece> buffer{};
    while (!output.empty()) {
        const std::span<float> piece = std::span(buffer).first(std::min(buffer.size(), output.size()));
        std::size_t count = Read(piece);
        // One rewind per piece: a clip that is still empty after it ends the voice instead of
        // looping forever.
        if (count == 0 && loop) {
            Rewind();
            count = Read(piece);
        }
        if (count == 0) return false;
        for (std::size_t i = 0; i < count; ++i) {
            m_gain += slope;
            output[i] += piece[i] * m_gain;
        }
        output = output.subspan(count);
    }
    // Removes the rounding error that the many small additions leave.
    m_gain = target;
    return !stopping;
}

std::size_t Voice::Read(std::span<float> samples) {
    if (m_stream) return m_stream->Read(samples);
    const std::size_t count = std::min(samples.size(), m_clip.samples.size() - m_position);
    std::copy_n(m_clip.samples.data() + m_position, count, samples.data());
    m_position += count;
    return count;
}

void Voice::Rewind() {
    if (m_stream) m_stream->Rewind();
    m_position = 0;
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(m_mutex);
    m_newcomers.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> output) {
    {
        const std::scoped_lock lock(m_mutex);
        std::ranges::move(m_newcomers, std::back_inserter(m_voices));
        m_newcomers.clear();
    }
    // The voices add to what is there, so the buffer must start at zero.
    std::ranges::fill(output, 0.0F);
    std::erase_if(m_voices, [output](const std::shared_ptr<Voice>& voice) { return !voice->MixInto(output); });
    std::ranges::transform(output, output.begin(), Limit);
}

}  // namespace solvarra
