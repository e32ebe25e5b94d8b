#pragma once

#include <string_view>

#include "framework/PopupBase.h"

namespace solvarra {

class Button;
class Label;

/// A message with one button: the game's way to tell the player something, above whatever opens while it waits.
class CommonPopup : public PopupBase {
public:
    using OnClickConfirmCallback = Action;

    /// Opens one with this message. Null if it could not be opened.
    static CommonPopup* Tell(std::string_view desc);

    void Build(Node& root);
    void Show() override;
    void Close() override;

    void Init(std::string_view desc);
    /// For the button only: the back key closes without it.
    void SetOnClickConfirmCallback(OnClickConfirmCallback callback) { m_onClickConfirmCallback = std::move(callback); }
    void OnClickConfirm();

private:
    void Awake() override;

    Label* m_desc = nullptr;
    Button* m_btnConfirm = nullptr;
    OnClickConfirmCallback m_onClickConfirmCallback;
};

}  // namespace solvarra
