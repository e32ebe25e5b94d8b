/*
 * Decodes Ogg Vorbis through libvorbisfile into left and right float samples in turn. `Open` turns
 * away a file at another rate or without a positive length, so a file it returns has frames to
 * count and read. Each read moves the decoder's position on, and `Rewind` sets it back to the
 * first frame.
 */
#include "engine/audio/VorbisFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace solvarra {

std::unique_ptr<VorbisFile> VorbisFile::Open(const std::string& path) {
    auto file = std::make_unique<VorbisFile>();
    OggVorbis_File* handle = file->m_file.get();
    if (ov_fopen(path.c_str(), handle) != 0) return nullptr;
    if (ov_info(handle, -1)->rate != kSampleRate || ov_pcm_total(handle, -1) <= 0) return nullptr;
    return file;
}

VorbisFile::VorbisFile() : m_file(std::make_unique<OggVorbis_File>()) {}

VorbisFile::~VorbisFile() {
    ov_clear(m_file.get());
}

std::size_t VorbisFile::FrameCount() const {
    return static_cast<std::size_t>(ov_pcm_total(m_file.get(), -1));
}

std::size_t VorbisFile::Read(std::span<float> samples) {
    std::size_t written = 0;
    while (written < samples.size()) {
        float** channels = nullptr;
        const int room = static_cast<int>((samples.size() - written) / kAudioChannels);
        const long frames = ov_read_float(m_file.get(), &channels, room, nullptr);
        if (frames <= 0) break;
        // Mono gives 0 here, so its one channel goes to both sides; of more than two channels,
        // only the first two are used.
        const int right = std::min(ov_info(m_file.get(), -1)->channels, kAudioChannels) - 1;
        for (long frame = 0; frame < frames; ++frame) {
            samples[written++] = channels[0][frame];
            samples[written++] = channels[right][frame];
        }
    }
    return written;
}

void VorbisFile::Rewind() {
    ov_pcm_seek(m_file.get(), 0);
}

}  // namespace solvarra
