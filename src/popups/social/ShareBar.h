#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace solvarra {

class LoadingPopup;
enum class ShareTarget;

/// A row of five buttons, 640 x 150, each of which photographs the screen and shares the picture in its own way.
class ShareBar : public Component {
public:
    /// Only the buttons, for a popup that has its picture already.
    static void BuildButtons(Node& root, const Callback<ShareTarget>& onClick);

    void Build(Node& root);

private:
    void OnClickShare(ShareTarget target);
    Routine CaptureAndShare(ShareTarget target);
    void CloseLoadingPopup();
    /// A share that is cut short leaves nothing behind.
    void OnDisable() override;

    Weak<LoadingPopup> m_loadingPopup;
    bool m_isSharing = false;
};

}  // namespace solvarra
