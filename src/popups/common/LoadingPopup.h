#pragma once

#include <string_view>

#include "framework/PopupBase.h"
#include "framework/anim/QNTimerAnimation.h"

namespace solvarra {

class Label;
class QNRotationAnimation;

/// Blocks the screen while the game waits for the platform. If no answer comes, it closes by itself.
///
/// Several waits may overlap, such as the title's look into the cloud and a backup asked for in the settings, so each
/// opener closes its own showing.
class LoadingPopup : public PopupBase {
public:
    /// Shows a wait with the usual line.
    static PopupShowing Open();

    void Build(Node& root);
    void Show() override;
    void Close() override;

    void Init(std::string_view desc);

private:
    QNRotationAnimation* m_ani = nullptr;
    Label* m_text = nullptr;
    QNTimerAnimation m_timer;
};

}  // namespace solvarra
