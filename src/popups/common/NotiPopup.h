#pragma once

#include "framework/TapToClosePopup.h"

namespace solvarra {

class QNSpriteAnimation;

/// The letter in the title's mailbox. Whoever opens it records that it has been read.
class NotiPopup : public TapToClosePopup {
public:
    void Build(Node& root);
    void Show() override;

private:
    void Awake() override;

    Label* m_version = nullptr;
    Label* m_desc = nullptr;
    QNSpriteAnimation* m_characterAni = nullptr;
};

}  // namespace solvarra
