/*
 * Drives the lines of the report: a caption that appears at once or is typed, a figure that pops
 * in after it, and for count rows a strip of pictures. Prepare must come first, as it fills the
 * texts and hides everything; the reveal and pop calls then bring the parts out one by one.
 */
#include "progression/report/ReportRows.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Theme.h"
#include "progression/Flourish.h"

namespace solvarra {

void ReportRow::Prepare(std::string_view caption, std::string_view figure) {
    SetActive(false);
    m_caption->SetText(caption);
    SetFigure(figure);
    m_figure->SetActive(false);
}

void ReportRow::SetFigure(std::string_view figure) {
    m_figure->SetText(figure);
}

void ReportRow::Reveal() {
    SetActive(true);
    // Brings the row back to full opacity, which an earlier FadeOut may have taken away.
    m_fadeAni->Init(1);
}

void ReportRow::Type(float seconds) {
    Reveal();
    // Copied before the label is cleared, since the animation needs the full caption to type it
    // out.
    const std::string caption = m_caption->Text();
    m_caption->SetText("");
    m_captionAni->PlayTextAnimation(caption, seconds);
}

void ReportRow::PopFigure() {
    // A figure lands on its line from no larger than the line can hold, and inside the rim of the line's surface.
    const Rect room = m_board ? m_board->Room(ui::kClearOfRim) : GetNode().LocalRect();
    Flourish::Pop(*m_figureAni, m_figure->LargestScaleIn(room, Flourish::kPopScale));
}

void ReportRow::FadeOut() {
    constexpr float kSeconds = 0.5F;
    m_fadeAni->PlayDisappearAnimation(kSeconds);
}

void ReportCountRow::Prepare(std::string_view caption, int count) {
    ReportRow::Prepare(caption, Format("{0:n0}", count));
    m_count = count;
    // Clears the pictures of the previous count, or a day with fewer dishes would show too many.
    for (Node* img : m_imgList) img->SetActive(false);
    m_moreIcon->SetActive(false);
}

// The slot must lie from 0 to SlotCount() - 1, which the loop in PlayAppearAnimation ensures.
void ReportCountRow::ShowSlot(int slot) {
    m_imgList[static_cast<std::size_t>(slot)]->SetActive(true);
}

void ReportCountRow::ShowMoreIcon() {
    m_moreIcon->SetActive(true);
}

}  // namespace solvarra
