#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "framework/MessageManager.h"

namespace solvarra {

class QNSpriteAnimation;

/// Shows a ripple wherever the screen is touched.
class UITouch : public Component, public IMessageable {
public:
    void Build(Node& root);
    void OnMessage(eMessageType msgType, std::string_view msgValue) override;

    /// Hides every ripple.
    void Init();

private:
    void Awake() override;
    /// The ripples take turns.
    QNSpriteAnimation& GetSpriteAnimation();

    std::array<QNSpriteAnimation*, 6> m_imgAniArr{};
    std::size_t m_seq = 0;
};

}  // namespace solvarra
