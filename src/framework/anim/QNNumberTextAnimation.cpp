/*
 * Counts a label's number step by step and redraws it each time. The direction is chosen when a
 * count starts, while a further call only works out a new step size from the number reached so
 * far. Requests wait in m_numberList, and one leaves it each time the target is reached; the count
 * ends when none is left.
 */
#include "framework/anim/QNNumberTextAnimation.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr int kMinFontSize = 20;

}  // namespace

void QNNumberTextAnimation::Awake() {
    m_numberLabel.ForEach<Label>(GetNode(), [](Label& label) { GameManager::LocalizeText(label, kMinFontSize); });
}

void QNNumberTextAnimation::Init(int currNumber, int /*max*/) {
    m_checkTime = false;
    m_currNumber = currNumber;
    m_pauseTime = PAUSE_TIME;
    ShowText(Format("{0}{1}", m_prevStr, currNumber));
}

void QNNumberTextAnimation::PlayAnimation(int pastNumber, int nextNumber, std::string_view preStr) {
    m_prevStr = preStr;
    m_lastStr.clear();
    pastNumber = std::max(pastNumber, 0);
    nextNumber = std::max(nextNumber, 0);
    // Both are at least 0 by now, so -5 and 0 count as equal and start nothing.
    if (pastNumber == nextNumber) return;

    m_numberList.push_back(nextNumber);
    m_totalNumber = nextNumber;
    if (!IsPlay()) {
        Run();
        m_pauseTime = PAUSE_TIME;
        m_countsDown = nextNumber < pastNumber;
        m_currNumber = pastNumber;
        ShowNumber();
    }
    // If the new number lies behind the count, the way is negative and the step falls back to 1.
    const std::int64_t way = m_countsDown ? m_currNumber - nextNumber : nextNumber - m_currNumber;
    m_addNumber = std::max<std::int64_t>(way / ADD_NUMBER_DIVISION, 1);
}

void QNNumberTextAnimation::PlayAnimation_LastStr(int pastNumber, int nextNumber, std::string_view lastStr) {
    PlayAnimation(pastNumber, nextNumber);
    // Set afterwards because PlayAnimation clears it.
    m_lastStr = lastStr;
}

void QNNumberTextAnimation::Advance() {
    if (!TakeStep()) return;
    m_currNumber += m_countsDown ? -m_addNumber : m_addNumber;
    if (m_countsDown ? m_currNumber <= m_totalNumber : m_currNumber >= m_totalNumber) {
        m_numberList.erase(m_numberList.begin());
        if (m_numberList.empty()) {
            // A step can overshoot: from 0 to 59 it is 2, so the thirtieth gives 60, and the exact
            // number is put back.
            m_currNumber = m_totalNumber;
            Halt();
        } else {
            m_totalNumber = m_numberList.front();
        }
    }
    ShowNumber();
}

void QNNumberTextAnimation::ShowNumber() {
    ShowText(Format("{0}{1:n0}{2}", m_prevStr, m_currNumber, m_lastStr));
}

void QNNumberTextAnimation::ShowText(std::string_view text) {
    m_numberLabel.ForEach<Label>(GetNode(), [text](Label& label) { label.SetText(text); });
}

}  // namespace solvarra
