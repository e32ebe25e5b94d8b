/*
 * Builds the overlay's nodes and fills the pointers that the rest of TutorialPopup works with.
 * Everything hangs under one group, so a single fade covers both finger and message, while the
 * message box has a second group to fade alone before the finger comes. Both start inactive and
 * are switched on by the step that needs them.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "screens/tutorial/TutorialPopup.h"

namespace solvarra {

static const PopupTemplate<TutorialPopup> kTemplate;

void TutorialPopup::Build(Node& root) {
    Node& icons = root.AddChild("Icons");
    m_iconGroupCanvasAni = &icons.Add<QNCanvasGroupAnimation>();

    // Shift, slide and turn each get a node of their own. The tween moves the middle node, so it
    // cannot overwrite the offset from ShiftFinger, and the hand's rotation does not turn the path
    // of the slide.
    m_fingerShift = &icons.AddChild("FingerShift");
    Node& finger = m_fingerShift->AddChild("TutorialFinger");
    m_iconFingerTweenAni = &finger.Add<QNTweenAnimation>();
    m_iconFinger = &finger.AddChild("Hand");
    // The fingertip is drawn off centre; this puts it on the line along which the hand points, and holds it back
    // from the captions of the buttons.
    ui::Picture(*m_iconFinger, "Picture", "Icon/IconFinger", {12, -24}).GetNode().AddChild("Fingertip", {-12, 54});
    finger.SetActive(false);

    m_messageGroup = &ui::Panel(icons, "BtnMessage", {}, {680, 236});
    m_messageGroupCanvasAni = &m_messageGroup->Add<QNCanvasGroupAnimation>();
    m_btnMessage = &m_messageGroup->Add<Button>();
    m_characterAni =
        &ui::Flipbook(*m_messageGroup, "Cat", "MyCharacter_Emote/MyCharacter_Emote_Talking", {-238, 14}, 0.76F);
    Label& desc = ui::Text(*m_messageGroup, "TutorialLine", {74, 8}, {420, 176}, ui::kBody.Size(34).Left());
    m_descTweenAni = &desc.GetNode().Add<QNTweenAnimation>();

    // The extra Corner node holds the arrow's place in the box. The arrow itself is reset to zero
    // and bobs to -12 from there, so its own position cannot carry the offset.
    Node& arrow =
        ui::Icon(m_messageGroup->AddChild("Corner", {292, -76}), "NextArrow", "Icon/IconArrow", {}, 56).GetNode();
    arrow.SetRotation(180);
    m_iconArrowTweenAni = &arrow.Add<QNTweenAnimation>(TweenSettings{.kind = TweenKind::Move,
                                                                     .duration = 0.4F,
                                                                     .ease = Ease::InOutSine,
                                                                     .loops = TweenSettings::kEndless,
                                                                     .loopType = LoopType::Yoyo,
                                                                     .endPosition = {0, -12}});
    m_messageGroup->SetActive(false);
}

}  // namespace solvarra
