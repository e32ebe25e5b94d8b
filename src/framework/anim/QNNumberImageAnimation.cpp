/*
 * Lays a number out as sprites and counts it by redrawing it at each step. Init positions the
 * digits, and it hides them and their marks before it shows those it needs, so a number that gets
 * shorter leaves no digits behind. PlayCountAnimation sets the target and the step size; Advance
 * moves towards the target and calls Init again. The plus mark has to be put back after each such
 * redraw.
 */
#include "framework/anim/QNNumberImageAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kLargestNumber = 9'999'999;
constexpr int kStepsUp = 10;
constexpr int kDigitsPerGroup = 3;
constexpr float kDotY = -15;

/// How far to the left of the ones a digit stands.
float OffsetOf(int digit, float width) {
    // Every three digits add one gap: digit 3 at width 30 stands 3 * 30 + 20 = 110 to the left.
    const int gaps = digit / kDigitsPerGroup;
    return static_cast<float>(digit) * width + static_cast<float>(gaps) * QNNumberImageAnimation::ADD_DOT_SPACE;
}

const Sprite* DigitSprite(eNumberImageType type, int digit) {
    return GameManager::Instance().GetSprite(Format("{0}{1:00}", type, digit), "Number");
}

void ShowAt(Image& image, Vec2 position) {
    image.GetNode().SetLocalPosition(position);
    image.SetActive(true);
}

Vec2 LeftOf(Vec2 position, const Image& mark) {
    return position - Vec2{mark.GetNode().Size().x, 0};
}

}  // namespace

void QNNumberImageAnimation::Init(eNumberImageType type, int number) {
    if (m_numArr.empty()) {
        Log::Warning("QNNumberImageAnimation:: Init - m_numArr.Length <= 0");
        return;
    }
    for (Image* slot : m_numArr) slot->SetActive(false);
    for (Image* mark : {m_numDot01, m_numDot02, m_lastImage}) {
        if (mark) mark->SetActive(false);
    }

    const std::string digits = Format("{0}", std::clamp(number, 0, kLargestNumber));
    const int count = static_cast<int>(digits.size());
    const float width = m_numArr.front()->GetNode().Size().x;
    const float span = OffsetOf(count - 1, width);
    // With four digits of width 30 the span is 110: the ones stand at 110 for Left, which puts the
    // leading digit at 0, at 55 for Center, and at 0 otherwise.
    const float onesX = m_anchorType == eAnchorType::Left ? span : m_anchorType == eAnchorType::Center ? span / 2 : 0;
    const auto xOf = [&](int digit) { return onesX - OffsetOf(digit, width); };

    const int shown = std::min(count, static_cast<int>(m_numArr.size()));
    for (int i = 0; i < shown; ++i) {
        Image& slot = *m_numArr[static_cast<std::size_t>(i)];
        // The slots run from the ones up, so the text is read from its end.
        slot.SetSprite(DigitSprite(type, digits.rbegin()[i] - '0'));
        ShowAt(slot, {xOf(i), 0});
    }

    if (m_anchorType == eAnchorType::Center || m_anchorType == eAnchorType::Left ||
        m_anchorType == eAnchorType::Right) {
        if (m_numDot01 && shown > kDigitsPerGroup) ShowAt(*m_numDot01, {xOf(kDigitsPerGroup - 1) - width / 2, kDotY});
        if (m_numDot02 && shown == kMostDigits) ShowAt(*m_numDot02, {xOf(2 * kDigitsPerGroup - 1) - width / 2, 0});
    }
    if (m_prevImage) m_prevImage->GetNode().SetLocalPosition(LeftOf({xOf(shown - 1), 0}, *m_prevImage));
}

void QNNumberImageAnimation::PlayCountAnimation(eNumberImageType type, int prevNum, int nextNum, float delay) {
    if (prevNum == nextNum) return;
    m_type = type;
    m_nextNum = nextNum;
    if (!IsPlay()) {
        Run();
        // The delay holds for the first step only, as Advance sets the usual pause.
        m_pauseTime = delay > 0 ? delay : PAUSE_TIME;
        m_prevNum = m_currNum = prevNum;
        Init(type, prevNum);
    }
    // Counting down always goes by ones.
    m_gapOfNum = std::max((nextNum - m_prevNum) / kStepsUp, 1);
}

void QNNumberImageAnimation::EnableOverNumberPlus() {
    m_checkOverNumber = true;
    for (Image* slot : m_numArr) slot->SetSprite(DigitSprite(eNumberImageType::NumberWhite, 9));
    if (m_lastImage && !m_numArr.empty())
        ShowAt(*m_lastImage, LeftOf(m_numArr.back()->GetNode().LocalPosition(), *m_lastImage));
}

void QNNumberImageAnimation::Advance() {
    if (!TakeStep()) return;
    m_pauseTime = PAUSE_TIME;
    // The clamp works both ways and lands on the target: from 0 to 105 the step is 10, and the
    // eleventh adds just 5.
    m_currNum += std::clamp(m_nextNum - m_currNum, -m_gapOfNum, m_gapOfNum);
    Init(m_type, m_currNum);
    if (m_checkOverNumber) EnableOverNumberPlus();
    if (m_currNum == m_nextNum) Finish();
}

}  // namespace solvarra
