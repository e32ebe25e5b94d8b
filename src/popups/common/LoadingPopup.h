#pragma once

#include <string_view>

#include "framework/PopupBase.h"
#include "framework/anim/QNTimerAnimation.h"

namespace solvarra {

class Label;
class QNRotationAnimation;

/// Blocks the screen while the game waits for the platform. If no answer comes, it closes by itself.
class LoadingPopup : public PopupBase {
public:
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
