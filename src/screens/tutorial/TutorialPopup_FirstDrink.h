#pragma once

#include "screens/tutorial/ExplanationPopup.h"

namespace solvarra {

/// Explains drinks, when the market first sells them.
class TutorialPopup_FirstDrink : public ExplanationPopup {
public:
    void Build(Node& root);
};

}  // namespace solvarra
