#pragma once

#include "framework/TapToClosePopup.h"

namespace solvarra {

/// A menu from which each explanation can be read again. It stays open beneath them.
class TutorialReplayPopup : public TapToClosePopup {
public:
    void Build(Node& root);

    void OnClickBtnFirstDrink();
    void OnClickBtnRareFood();
    void OnClickBtnRichCustomer();
    void OnClickBtnPinkCat();
};

}  // namespace solvarra
