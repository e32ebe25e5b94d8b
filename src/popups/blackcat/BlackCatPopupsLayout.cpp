/*
 * Builds the widget trees of the black cat's three popups: the gift card, the message card and the
 * dialogue. Each Build stores the widgets that its popup's other methods later use without a null
 * check, so it has to run before them. Children added later are drawn in front, which makes the
 * order of the calls part of the layout.
 */
#include "engine/core/Format.h"
#include "framework/PopupTemplate.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNLightAnimation.h"
#include "framework/anim/QNPaperAnimation.h"
#include "framework/anim/QNTweenAnimation.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "popups/blackcat/FreeMaterialConfirmPopup.h"
#include "popups/blackcat/FreeMaterialPopup.h"
#include "popups/blackcat/LackOfFoodMaterialPopup.h"
#include "screens/market/GoodsPicture.h"

namespace solvarra {
namespace {

const PopupTemplate<FreeMaterialConfirmPopup> kGiftCard;
const PopupTemplate<FreeMaterialPopup> kMessageCard;
const PopupTemplate<LackOfFoodMaterialPopup> kDialogue;

constexpr std::string_view kNameKey = "UpgradePopup_Market_BlackCat";
/// Below the plate of the black cat's stall, which the cards leave in sight.
constexpr Vec2 kHintPlace{0, -470};

/// In a moonlit glow, without which black fur is lost against the dim.
QNSpriteAnimation& Portrait(Node& parent, Vec2 position) {
    // Added before the cat, so that the glow lies behind it.
    ui::Picture(parent, "Halo", "Effect/EffectGlow", position, {460, 460});
    return ui::LoopingFlipbook(parent, "Cat", "Portrait/BlackCat_Portrait", position);
}

}  // namespace

void FreeMaterialConfirmPopup::Build(Node& root) {
    Node& panel = BuildCard(root, {620, 620});
    m_closeHint->SetLocalPosition(kHintPlace);
    Node& stage = ui::Well(panel, "Stage", {0, 105}, {556, 260});
    Node& window = stage.AddChild("Window", {}, {540, 248});
    // Clipping keeps the light inside the window. The gifts hang from the stage instead, so this
    // window does not cut them.
    window.SetClips(true);
    m_lightAni = &QNLightAnimation::Create(window, "Light", {});
    Node& row = stage.AddChild("Gifts", {0, -20});
    // These three pictures are all that ShowGifts has to fill; it caps the number of gifts at the
    // size of this list.
    for (int seq = 0; seq < 3; ++seq) {
        m_gifts.push_back(&Instantiate<GoodsPicture>(row, Format("Gift{0}", seq), 140.0F));
    }
    ui::Ribbon(panel, "ShowAds", ui::Tone::Violet);
    m_name = &ui::Text(panel, "Name", {0, -96}, {556, 124}, ui::kBody.Size(38));
    m_desc = &ui::Text(panel, "Desc", {0, -218}, {556, 116}, ui::kQuiet.Size(32));

    // Behind the card, so that none of it falls over the words.
    m_paperAni01 = &QNPaperAnimation::Create(root, "Confetti1");
    m_paperAni02 = &QNPaperAnimation::Create(root, "Confetti2");
    // The card's parent is moved, not the card, because that is the node that stands beside the
    // confetti.
    panel.Parent()->SetAsLastSibling();
}

void FreeMaterialPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {620, 720});
    m_closeHint->SetLocalPosition(kHintPlace);
    m_characterAni = &ui::LoopingFlipbook(ui::Well(panel, "Stage", {0, 140}, {556, 300}), "Cat",
                                          "Portrait/BlackCat_Portrait", {0, -2}, 0.95F);
    ui::Ribbon(panel, kNameKey, ui::Tone::Violet);
    m_desc = &ui::Text(panel, "Desc", {0, -110}, {556, 180});
    // Shown only for some messages: Show hides it and Init decides.
    m_btnConfirm = ui::TextButton(panel, "BtnConfirm", {0, -268}, {300, 104}, ui::Tone::Green, "Confirm").button;
}

void LackOfFoodMaterialPopup::Build(Node& root) {
    Node& group = root.AddStretchedChild("MessageGroup");
    // The dim, the cat and the panel are all children of this group, so one animation fades them
    // together.
    m_messageGroupCanvasAni = &group.Add<QNCanvasGroupAnimation>();
    // The dim itself is the button, so a tap nearly anywhere moves the dialogue on.
    m_btnMessage = &ui::Dim(group, "BtnMessage", 0.5F).GetNode().Add<Button>();
    m_characterAni = &Portrait(group, {190, 110});

    Node& panel = ui::Panel(group, "Panel", {0, -150}, {660, 320});
    // Otherwise the panel would catch the taps that land on it, and they would not reach the
    // button behind.
    panel.GetGraphic()->SetTakesTaps(false);
    Node& tag = ui::Picture(panel, "NameTag", "Kit/ButtonViolet", {-150, 160}, {300, 76}).GetNode();
    ui::Text(tag, "Name", {0, 4}, {270, 54}, ui::kOutlined.Size(34), kNameKey);
    m_desc = &ui::Text(panel, "Desc", {0, 0}, {580, 210}, ui::kBody.Size(38).Left());
    // Sits on the label's own node, since it types the text out there.
    m_descTweenAni = &m_desc->GetNode().Add<QNTweenAnimation>();

    // The outer node holds the place and the inner one moves, so the tween can work with small
    // offsets from zero. The icon is a further child, which keeps its half turn apart from the
    // movement.
    Node& arrow = panel.AddChild("ArrowPlace", {276, -108}).AddChild("Arrow");
    ui::Icon(arrow, "Icon", "Icon/IconArrow", {}, 48).GetNode().SetRotation(180);
    // Goes down 12 and back in 0.7 seconds, without end, until HideArrow stops it.
    m_iconArrowTweenAni = &arrow.Add<QNTweenAnimation>(TweenSettings{.kind = TweenKind::Move,
                                                                     .duration = 0.35F,
                                                                     .loops = TweenSettings::kEndless,
                                                                     .loopType = LoopType::Yoyo,
                                                                     .endPosition = {0, -12}});
}

}  // namespace solvarra
