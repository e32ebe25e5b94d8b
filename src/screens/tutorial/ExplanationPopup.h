#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/TapToClosePopup.h"

namespace solvarra {

/// A card that explains one feature in numbered lines, each beside a moving picture. It can be read and closed while
/// the game's time stands still.
class ExplanationPopup : public TapToClosePopup {
public:
    using OnClickBtnCallback = Action;

    void Show() override;
    void Close() override;

    /// The callback runs once, as soon as the player dismisses the card by a tap or the back key.
    void Init(OnClickBtnCallback callback) { m_onClickBtnCallback = std::move(callback); }
    void OnClickClose() { Close(); }

    OnClickBtnCallback m_onClickBtnCallback;

private:
    void Update() override;
};

}  // namespace solvarra
