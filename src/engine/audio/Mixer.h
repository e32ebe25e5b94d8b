#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace solvarra {

struct AudioClip;
class VorbisFile;

/// One playing of a clip. The game's thread steers it through the public fields while the device's thread mixes it.
class Voice {
public:
    Voice(const AudioClip& clip, float startVolume, bool loops);
    ~Voice();

    /// Adds its next samples to `output`. Returns whether it goes on.
    bool MixInto(std::span<float> output);

    std::atomic<float> volume;
    std::atomic<bool> loop;
    std::atomic<bool> stopped = false;

private:
    std::size_t Read(std::span<float> samples);
    void Rewind();

    const AudioClip& m_clip;
    std::unique_ptr<VorbisFile> m_stream;
    std::size_t m_position = 0;
    /// The volume that the last sample was played at.
    float m_gain;
};

/// Sums the voices that are playing.
class Mixer {
public:
    void Add(std::shared_ptr<Voice> voice);
    /// Fills `output` with left and right samples in turn. It may be called from another thread than `Add`.
    void Mix(std::span<float> output);

private:
    /// Guards only the newcomers, so that the game never waits while music is decoded.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Voice>> m_newcomers;
    std::vector<std::shared_ptr<Voice>> m_voices;
};

}  // namespace solvarra
