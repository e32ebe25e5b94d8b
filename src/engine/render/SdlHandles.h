#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace solvarra {

struct Bitmap;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// A copy with straight alpha, as files and desktops want it. Throws `FatalError` if there is no memory for it.
SdlHandle<SDL_Surface> MakeSurface(const Bitmap& bitmap);
/// Throws `FatalError` if the graphics driver does not take it.
SdlHandle<SDL_Texture> MakeTexture(SDL_Renderer& renderer, const Bitmap& bitmap);

/// Throws a `FatalError` of `problem` and SDL's reason for it.
[[noreturn]] void ThrowSdlError(const char* problem);

}  // namespace solvarra
