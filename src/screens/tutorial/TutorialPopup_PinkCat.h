#pragma once

#include "screens/tutorial/ExplanationPopup.h"

namespace solvarra {

/// Explains the pink cat, at its first visit.
class TutorialPopup_PinkCat : public ExplanationPopup {
public:
    void Build(Node& root);
};

}  // namespace solvarra
