/*
 * Places, sizes and turns the bubble and its icon for each kind of work, then fades them together
 * through one canvas group. Each public method picks a `Look` and an icon, and `Show` applies
 * them.
 */
#include "character/MyCharacterAlertBox.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kFadeTime = 0.2F;
constexpr Vec2 kOverHead{0, 80};
constexpr Vec2 kBeside{-80, 10};

}  // namespace

// The defaults are the look over the head, so a caller names only what differs. `PlayCleanPlate`
// changes two positions and keeps both sizes at 80 by 80.
struct MyCharacterAlertBox::Look {
    Vec2 position = kOverHead;
    Vec2 boxSize{80, 80};
    Vec2 iconPosition{0, 5};
    Vec2 iconSize{80, 80};
};

void MyCharacterAlertBox::Init() {
    Show({}, "IconStandBy01");
    m_canvasAni->Init(0);
}

void MyCharacterAlertBox::PlayCleanSeat() {
    FadeIn({}, "IconClean");
}

void MyCharacterAlertBox::PlayCookFood() {
    FadeIn({.position = kBeside, .boxSize = {100, 100}, .iconPosition = {-2.5F, 0}, .iconSize = {80, 70}}, "IconCook");
}

void MyCharacterAlertBox::PlayCleanPlate() {
    FadeIn({.position = kBeside, .iconPosition = {-5, 5}}, "IconClean");
}

void MyCharacterAlertBox::PlayDisappearAnimation() {
    m_canvasAni->PlayDisappearAnimation(kFadeTime);
}

void MyCharacterAlertBox::Show(const Look& look, std::string_view icon) {
    GetNode().SetLocalPosition(look.position);
    m_box->SetSize(look.boxSize);
    // The tail points at the cat.
    m_box->SetRotation(look.position == kBeside ? 90 : 0);
    // The icon is a sibling of the box, not its child, so it stays upright when the box is turned
    // by 90.
    m_image->GetNode().SetLocalPosition(look.iconPosition);
    m_image->GetNode().SetSize(look.iconSize);
    m_image->SetSprite(GameManager::Instance().GetSprite(icon, "Icon"));
}

void MyCharacterAlertBox::FadeIn(const Look& look, std::string_view icon) {
    // The look is set before the fade, so the bubble never fades in with the previous icon.
    Show(look, icon);
    m_canvasAni->PlayAppearAnimation(kFadeTime);
}

}  // namespace solvarra
