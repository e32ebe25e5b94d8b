#pragma once

#include "framework/TapToClosePopup.h"

namespace solvarra {

class RawImage;
enum class ShareTarget;

/// Takes a picture of the screen and offers to share it.
class ScreenShotPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    /// The popup appears only in `Init`, once the picture has been taken without it.
    void Show() override {}
    void Init();

private:
    void Awake() override;
    void OnClickShare(ShareTarget target);
    void OnClickClose();

    Label* m_desc = nullptr;
    RawImage* m_rawImage = nullptr;
    Node* m_frame = nullptr;
    PopupShowing m_waiting;
};

}  // namespace solvarra
