/*
 * Turns bitmaps into SDL surfaces and textures, and frees SDL objects through the deleter of their
 * handles. Bitmaps hold premultiplied pixels: a texture takes them as they are, while a surface
 * gets each one divided by its alpha. Failures leave as exceptions with SDL's own reason.
 */
#include "engine/render/SdlHandles.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/FatalError.h"
#include "engine/core/Format.h"
#include "engine/render/Bitmap.h"

namespace solvarra {
namespace {

std::uint32_t Straighten(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and alpha 255 changes nothing.
    if (alpha == 0 || alpha == 255) return pixel;
    // A channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. The cap stops a channel larger
    // than its alpha from spilling into its neighbour.
    const auto channel = [&](int shift) { return std::min(((pixel >> shift) & 255) * 255 / alpha, 255U) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SdlHandle<SDL_Surface> MakeSurface(const Bitmap& bitmap) {
    SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) ThrowSdlError("Cannot copy a picture");
    // Rows of 32-bit pixels need no padding, so the whole picture goes over as one run.
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), static_cast<std::uint32_t*>(surface->pixels),
                   Straighten);
    return surface;
}

SdlHandle<SDL_Texture> MakeTexture(SDL_Renderer& renderer, const Bitmap& bitmap) {
    SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    // The handle already owns the texture here, so a failed upload frees it as the exception
    // leaves.
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        ThrowSdlError("Cannot make a texture");
    }
    // Making a texture turns texturing off without SDL noting it. This sets its books straight.
    SDL_GL_UnbindTexture(texture.get());
    return texture;
}

void ThrowSdlError(const char* problem) {
    throw FatalError(Format("{0}: {1}", problem, SDL_GetError()));
}

}  // namespace solvarra
