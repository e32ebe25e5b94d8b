#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/anim/QNAnimation.h"
#include "framework/anim/Targets.h"

namespace solvarra {

/// Counts the number on a label up or down, in about twenty steps.
class QNNumberTextAnimation : public QNAnimation {
public:
    static constexpr float PAUSE_TIME = 0.05F;
    static constexpr int ADD_NUMBER_DIVISION = 20;

    /// See `Targets`.
    template <class... Given>
    explicit QNNumberTextAnimation(Given&&... label) : m_numberLabel(label...) {}

    /// Stops counting and shows the number, ungrouped.
    void Init(int currNumber, int max = 0);
    /// A count that is under way keeps its direction and heads for the new number. Negative numbers count as 0.
    void PlayAnimation(int pastNumber, int nextNumber, std::string_view preStr = {});
    void PlayAnimation_LastStr(int pastNumber, int nextNumber, std::string_view lastStr);
    /// The wait between steps, until the next count starts.
    void SetCheckTime(float checkTime) { m_pauseTime = checkTime; }

private:
    void Awake() override;
    void Advance() override;
    void ShowNumber();
    void ShowText(std::string_view text);

    Targets m_numberLabel;
    bool m_countsDown = false;
    /// Wide, since a step may pass the largest number there is.
    std::int64_t m_currNumber = 0;
    std::int64_t m_addNumber = 1;
    int m_totalNumber = 0;
    /// The numbers asked for and not yet reached, oldest first.
    std::vector<int> m_numberList;
    std::string m_prevStr;
    std::string m_lastStr;
};

}  // namespace solvarra
