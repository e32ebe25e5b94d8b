#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace solvarra {

class Image;
class Label;
class QNCanvasGroupAnimation;
class QNTweenAnimation;

/// A line of the day's report: a caption and a figure, which are revealed one after the other.
class ReportRow : public Component {
public:
    /// An unadorned line with the caption on the left and the figure on the right. The node's rectangle is the line's.
    void Build(Node& root, Color figureColor, int figureSize);

    /// Writes both texts and hides the line until its turn.
    void Prepare(std::string_view caption, std::string_view figure);
    void SetFigure(std::string_view figure);

    void Reveal();
    /// Reveals the line and types its caption.
    void Type(float seconds);
    void PopFigure();
    void FadeOut();

    /// The surface that the line is drawn on, if it has one of its own; its figure pops within its rim.
    void SetBoard(const Image& board) { m_board = &board; }

protected:
    Label* m_caption = nullptr;
    Label* m_figure = nullptr;

private:
    QNTweenAnimation* m_captionAni = nullptr;
    QNTweenAnimation* m_figureAni = nullptr;
    QNCanvasGroupAnimation* m_fadeAni = nullptr;
    const Image* m_board = nullptr;
};

/// A line that counts things out in little pictures before it gives their number.
class ReportCountRow : public ReportRow {
public:
    void Build(Node& root, std::string_view art);

    void Prepare(std::string_view caption, int count);
    int count() const { return m_count; }

    int SlotCount() const { return static_cast<int>(m_imgList.size()); }
    void ShowSlot(int slot);
    void ShowMoreIcon();

private:
    std::vector<Node*> m_imgList;
    Node* m_moreIcon = nullptr;
    int m_count = 0;
};

}  // namespace solvarra
