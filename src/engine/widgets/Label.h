#pragma once

#include <memory>
#include <string_view>

#include "engine/text/TextRequest.h"
#include "engine/widgets/Graphic.h"

namespace solvarra {

struct TextMetrics;

/// Text in its node's rectangle. It wraps and shrinks to fit unless told otherwise; see `TextRequest`.
class Label : public Graphic {
public:
    const std::string& Text() const { return m_request.text; }
    /// Also reveals all of it.
    void SetText(std::string_view text);
    /// For typing: the share of the text that is shown, from 0 to 1.
    void SetRevealed(float share) { m_request.revealed = Clamp01(share); }
    float Revealed() const { return m_request.revealed; }

    void SetFont(const Font* font) { m_request.font = font; }
    /// With best fit, the largest size.
    int FontSize() const { return m_request.size; }
    void SetFontSize(int size) { m_request.size = size; }
    void SetMinFontSize(int size) { m_request.minSize = size; }
    void SetBestFit(bool bestFit) { m_request.bestFit = bestFit; }
    void SetWrap(bool wrap) { m_request.wrap = wrap; }
    void SetAlign(TextAlign align) { m_request.align = align; }
    void SetAnchor(TextAnchor anchor) { m_request.anchor = anchor; }
    /// Off for text that is not ours, such as a player's name.
    void SetMarkup(bool markup) { m_request.markup = markup; }

    void SetOutline(Color color, float width);
    Color OutlineColor() const { return m_request.outlineColor; }
    void SetOutlineColor(Color color) { m_request.outlineColor = color; }

    /// The label as it would be drawn now.
    const TextRequest& Request() const;
    TextMetrics Measure() const;
    /// The largest scale, up to `most`, at which its letters stay inside `room`, a rectangle in its parent's space, as
    /// it grows about its pivot. Never below 1.
    float LargestScaleIn(const Rect& room, float most) const;

    void Draw(DrawCommand command, DrawList& list) const override;

private:
    /// Its box and colour are the node's and the graphic's, and are brought up to date when it is asked for.
    mutable TextRequest m_request;
    /// What was last drawn; the renderer keeps its picture for as long as this stays the same object.
    mutable std::shared_ptr<const TextRequest> m_drawn;
};

}  // namespace solvarra
