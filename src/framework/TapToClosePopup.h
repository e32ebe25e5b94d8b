#pragma once

#include "framework/PopupBase.h"

namespace solvarra {

class Button;
class Label;

/// A popup that a tap on its background closes, once it has been up for long enough to be seen.
class TapToClosePopup : public PopupBase {
public:
    void Show() override;
    void Close() override;
    void EnableBtnClick();

protected:
    void DisableBtnClick();

    // For templates.

    /// Makes `background` the button that closes, and puts the hint into `hintParent`.
    void BuildTapToClose(Node& background, Node& hintParent, Vec2 hintPosition);
    /// A dialog with the hint below it; its panel keeps taps to itself. Returns the panel.
    Node& BuildWindow(Node& root, Vec2 size, Vec2 position = {});
    /// The same, but a tap on the panel closes too.
    Node& BuildCard(Node& root, Vec2 size, Vec2 position = {});

    Button* m_btnBackgroundBlock = nullptr;
    Label* m_closeText = nullptr;
};

}  // namespace solvarra
