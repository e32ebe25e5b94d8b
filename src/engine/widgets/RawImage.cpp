/*
 * Passes its bitmap on in the draw command, and adds no command while there are no pixels.
 */
#include "engine/widgets/RawImage.h"

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace solvarra {

void RawImage::Draw(DrawCommand command, DrawList& list) const {
    if (!m_bitmap || m_bitmap->pixels.empty()) return;
    command.bitmap = m_bitmap;
    list.commands.push_back(std::move(command));
}

}  // namespace solvarra
