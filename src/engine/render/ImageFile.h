#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace solvarra {

/// These give the bytes of a file, or none for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap);
/// `quality` runs from 1 to 100. What is translucent comes out as it would look over black.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

}  // namespace solvarra
