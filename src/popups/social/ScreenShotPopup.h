#pragma once

#include "framework/PopupBase.h"

namespace solvarra {

/// Takes a picture of the screen and offers to share it.
class ScreenShotPopup : public PopupBase {
public:
    void Init() {}
};

}  // namespace solvarra
