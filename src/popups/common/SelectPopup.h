/*
 * Declares a question popup whose texts and two actions are set anew for each use. Both click
 * handlers share Answer and differ only in the action they pass.
 */
#pragma once

#include <string_view>

#include "framework/PopupBase.h"

namespace solvarra {

class Button;
class Label;

/// A question with two answers. The back key does not close it.
class SelectPopup : public PopupBase {
public:
    using OnClickConfirmCallback = Action;
    using OnClickCancelCallback = Action;

    void Build(Node& root);
    void Show() override;
    void Close() override;

    /// Both forms clear the callbacks, so set those afterwards.
    void Init(std::string_view desc, std::string_view confirmLabel);
    void Init(std::string_view desc, std::string_view confirmLabel, std::string_view cancelLabel);
    // Replaces the question alone; the button labels and the callbacks stay.
    void ChangeText(std::string_view desc);
    void SetOnClickConfirmCallback(OnClickConfirmCallback callback) { m_onClickConfirmCallback = std::move(callback); }
    void SetOnClickCancelCallback(OnClickCancelCallback callback) { m_onClickCancelCallback = std::move(callback); }

    void OnClickConfirm() { Answer(m_onClickConfirmCallback); }
    void OnClickCancel() { Answer(m_onClickCancelCallback); }

private:
    void Awake() override;
    // Takes the member itself and not a copy, so that RunOnce acts on the stored action.
    void Answer(Action& callback);
    void ShowButtons(bool shown);

    // Null until Build has run; Awake, Show and Init use these pointers without a check.
    Label* m_desc = nullptr;
    Button* m_btnCancel = nullptr;
    Label* m_btnCancelLabel = nullptr;
    Button* m_btnConfirm = nullptr;
    Label* m_btnConfirmLabel = nullptr;
    OnClickCancelCallback m_onClickCancelCallback;
    OnClickConfirmCallback m_onClickConfirmCallback;
};

}  // namespace solvarra
