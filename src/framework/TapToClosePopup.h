#pragma once

#include "framework/PopupBase.h"

namespace solvarra {

class Button;
class Label;

/// A popup that a tap on its background closes, once it has been up for long enough to be seen. It says so while a tap
/// would do it: never while another popup is open above it, so that only one hint shows at a time.
class TapToClosePopup : public PopupBase {
public:
    void Show() override;
    void Close() override;
    void EnableBtnClick();

protected:
    void DisableBtnClick();
    void OnCoveredChanged() override { RefreshHint(); }

    // For templates.

    /// Makes `background` the button that closes, and puts the hint into `hintParent`, on a plate of its own that
    /// hides whatever lies behind it.
    void BuildTapToClose(Node& background, Node& hintParent, Vec2 hintPosition);
    /// Where a window's hint goes: below its panel, or at the foot of the panel, in the last `kHintRoom` of its height,
    /// for a window that opens over another one full of text, across whose lines a hint below it would lie.
    enum class Hint { Below, Inside };
    static constexpr float kHintRoom = 100;
    /// A dialog with the hint; its panel keeps taps to itself, but for a tap on a hint inside it. Returns the panel.
    Node& BuildWindow(Node& root, Vec2 size, Vec2 position = {}, Hint hint = Hint::Below);
    /// The same, but a tap on the panel closes too.
    Node& BuildCard(Node& root, Vec2 size, Vec2 position = {}, Hint hint = Hint::Below);
    /// Puts the hint over the captions of the menu's buttons, which its plate then hides whole. A window whose hint
    /// would fall among those buttons gets this by itself.
    void PlaceHintOverMenuCaptions();

    Button* m_btnBackgroundBlock = nullptr;
    /// The hint's plate, to be moved where the template wants it.
    Node* m_closeHint = nullptr;
    Label* m_closeText = nullptr;

private:
    void RefreshHint();
};

}  // namespace solvarra
