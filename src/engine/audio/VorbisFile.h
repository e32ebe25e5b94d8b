#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace solvarra {

/// All sound is baked at this rate and mixed in stereo.
inline constexpr int kSampleRate = 44100;
inline constexpr int kAudioChannels = 2;

/// Decodes a baked sound file, a piece at a time.
class VorbisFile {
public:
    /// Null if the file is missing, damaged or not at the game's rate.
    static std::unique_ptr<VorbisFile> Open(const std::string& path);

    VorbisFile();
    ~VorbisFile();

    std::size_t FrameCount() const;
    /// Writes left and right samples in turn and returns how many; 0 at the end.
    std::size_t Read(std::span<float> samples);
    void Rewind();

private:
    std::unique_ptr<OggVorbis_File> m_file;
};

}  // namespace solvarra
