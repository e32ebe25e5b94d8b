#pragma once

#include <string_view>

#include "framework/TapToClosePopup.h"

namespace solvarra {

class QNSpriteAnimation;

/// A message from the black cat.
class FreeMaterialPopup : public TapToClosePopup {
public:
    /// `Finish` has a button that closes at once; a tap beside the card has to wait a moment.
    enum class eButtonType { None, Finish = 2 };

    void Build(Node& root);
    void Show() override;
    void Close() override;

    void Init(std::string_view desc, eButtonType btnType);

private:
    void Awake() override;

    Label* m_desc = nullptr;
    QNSpriteAnimation* m_characterAni = nullptr;
    Button* m_btnConfirm = nullptr;
};

}  // namespace solvarra
