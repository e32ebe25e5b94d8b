#pragma once

#include "screens/tutorial/ExplanationPopup.h"

namespace solvarra {

/// Explains rare food, when the first rare item is bought.
class TutorialPopup_RareFood : public ExplanationPopup {
public:
    void Build(Node& root);
};

}  // namespace solvarra
