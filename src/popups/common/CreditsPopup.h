#pragma once

#include "framework/TapToClosePopup.h"

namespace solvarra {

/// What the game is made with. It starts its own music; whoever opens it brings the earlier track back.
class CreditsPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;
};

}  // namespace solvarra
