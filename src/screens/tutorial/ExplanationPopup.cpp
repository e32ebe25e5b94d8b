/*
 * Runs an explanation card: Show starts the pictures, fills in the numbered lines and begins a tap
 * lock, and Update counts that lock down before it enables the button, provided the card is still
 * open.
 */
#include "screens/tutorial/ExplanationPopup.h"

#include "engine/core/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

/// Half a second, counted in steps because those go on while time is frozen.
constexpr int kTapLockSteps = Time::kStepsPerSecond / 2;

}  // namespace

void ExplanationPopup::Show() {
    TapToClosePopup::Show();
    for (const Action& start : m_pictureStarts) start();
    int number = 0;
    for (Label* line : m_lines) {
        ++number;
        const std::string text = Localize(Format("{0}{1:00}", m_titleKey, number));
        line->SetText(GameManager::ConvertTextToColor(Format("{0}. {1}", number, text)));
    }
    m_lockedSteps = kTapLockSteps;
    SetUpdates(Updates::WhileActive);
}

void ExplanationPopup::Update() {
    if (--m_lockedSteps > 0) return;
    SetUpdates(Updates::Never);
    if (IsOpen()) EnableBtnClick();
}

void ExplanationPopup::Close() {
    m_onClickBtnCallback.RunOnce();
    TapToClosePopup::Close();
}

}  // namespace solvarra
