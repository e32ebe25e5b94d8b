/*
 * Encodes bitmaps as PNG or JPEG in memory, by giving SDL_image a stream that appends what it is
 * sent to a string.
 */
#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include "engine/render/SdlHandles.h"

namespace solvarra {
namespace {

/// Hands `save` the bitmap and a stream, and gives what it wrote there.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    if (bitmap.pixels.empty()) return {};
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Reports that the stream cannot seek, as bytes are only ever appended.
    stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    if (save(MakeSurface(bitmap).get(), &stream) != 0) ThrowSdlError("Cannot encode a picture");
    return bytes;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    // The 0 tells SDL_image not to close the stream, which lives on the stack of `Encode` and has
    // no close function.
    return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    Bitmap overBlack = bitmap;
    // Premultiplied colours already look as they would over black, so only alpha changes:
    // 0x80400000 becomes 0xFF400000.
    for (std::uint32_t& pixel : overBlack.pixels) pixel |= 0xFF000000;
    return Encode(overBlack,
                  [&](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

}  // namespace solvarra
