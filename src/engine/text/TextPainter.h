#pragma once

#include "engine/text/TextEngine.h"

namespace solvarra {

struct TextLayout;

/// Draws a layout in the request's colours. The picture has the same size and place however much is revealed.
TextPicture PaintText(const TextLayout& layout, const TextRequest& request, float pixelsPerUnit);

}  // namespace solvarra
