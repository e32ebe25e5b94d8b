#pragma once

#include "screens/tutorial/ExplanationPopup.h"

namespace solvarra {

/// Explains the rich guest, at its first visit.
class TutorialPopup_RichCustomer : public ExplanationPopup {
public:
    void Build(Node& root);
};

}  // namespace solvarra
