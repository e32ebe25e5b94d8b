#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/PopupBase.h"

namespace solvarra {

enum class ShareTarget;

/// A row of up to five buttons, 640 x 150, each of which photographs the screen and shares the picture in its own way:
/// one for each app of the device that takes pictures, and the share sheet.
class ShareBar : public Component {
public:
    /// Only the buttons, for a popup that has its picture already.
    static void BuildButtons(Node& root, const Callback<ShareTarget>& onClick);

    void Build(Node& root);

private:
    void OnClickShare(ShareTarget target);
    Routine CaptureAndShare(ShareTarget target);
    /// A share that is cut short leaves nothing behind.
    void OnDisable() override;

    PopupShowing m_waiting;
    bool m_isSharing = false;
};

}  // namespace solvarra
