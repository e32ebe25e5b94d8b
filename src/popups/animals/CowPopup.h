#pragma once

#include "popups/animals/AnimalPopup.h"

namespace solvarra {

/// The cow's card, which counts down to its next gold and closes when that is ready.
class CowPopup : public AnimalPopup {
public:
    void Build(Node& root);
    void Show() override;
    void Close() override;

private:
    Routine RefreshRemainTime();
    void ShowRemainTime(int seconds);

    Label* m_gold = nullptr;
    Label* m_remainTime = nullptr;
};

}  // namespace solvarra
