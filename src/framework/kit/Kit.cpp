/*
 * Builds ready-made interface pieces as child nodes and returns the part that the caller goes on
 * with. Pieces with art go through `Picture`, which finds the sprite, settles the size and turns
 * taps off; those that must catch taps turn them on again. `Text` gives each label a `Localizer`,
 * which sets font and wording when the label is enabled.
 */
#include "framework/kit/Kit.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/widgets/ScrollView.h"
#include "framework/LocalizeManager.h"
#include "framework/anim/QNButtonAnimation.h"
#include "state/GameManager.h"

namespace solvarra::ui {
namespace {

/// The depth of the lip below a button's face.
constexpr float kLip = 10;
constexpr float kButtonMargin = 16;

/// The main scene is built before the language is known, so a label learns of it only when it wakes. A popup that
/// was shown before the language changed learns of the new one when it shows again: its label takes the new font,
/// and the new text unless its popup has written another.
class Localizer final : public Component {
public:
    Localizer(Label& label, std::string_view key) : m_label(&label), m_key(key) {}

private:
    void OnEnable() override {
        constexpr int kMinFontSize = 30;
        const eLanguageType language = LocalizeManager::Instance().textsLanguage();
        // Stores the present language and compares the one seen before, so a label shown again in
        // the same language stops here. The field starts as `None`, which lets the first real
        // language through.
        if (std::exchange(m_language, language) == language) return;
        GameManager::Instance().LocalizeText(m_label, kMinFontSize);
        // On the first pass `m_keyText` is empty, so the key's text goes only into a label that is
        // still empty, and text written before then is kept.
        if (!m_key.empty() && m_label->Text() == m_keyText) {
            m_keyText = Localize(m_key);
            m_label->SetText(m_keyText);
        }
    }

    Label* m_label;
    std::string m_key;
    eLanguageType m_language = eLanguageType::None;
    /// The key's text as last written, which the label holds until its popup writes another.
    std::string m_keyText;
};

// Logs nothing itself when the art is missing, because `Frames` relies on a null to find the end
// of its run; `Art` adds the error.
const Sprite* FindArt(std::string_view art) {
    return Resources::Instance().FindSprite(Format("Images/{0}", art));
}

std::string TonedArt(std::string_view piece, Tone tone) {
    return Format("Kit/{0}{1}", piece, tone);
}

Image& TakingTaps(Image& image) {
    image.SetTakesTaps(true);
    return image;
}

Image& Stretched(Image& image) {
    image.GetNode().Stretch();
    return image;
}

}  // namespace

const Sprite* Art(std::string_view art) {
    const Sprite* sprite = FindArt(art);
    if (!sprite) Log::Error("Kit:: Art - sprite is null. name: {0}", art);
    return sprite;
}

std::vector<const Sprite*> Frames(std::string_view art) {
    // Numbers start at 1 and the first gap ends the run: with _01, _02 and _04 there are two
    // frames.
    std::vector<const Sprite*> frames;
    while (const Sprite* frame = FindArt(Format("{0}_{1:00}", art, frames.size() + 1))) frames.push_back(frame);
    if (frames.empty()) Log::Error("Kit:: Frames - there are none. name: {0}", art);
    return frames;
}

const Sprite* ButtonArt(Tone tone) {
    return Art(TonedArt("Button", tone));
}

// A zero `size` stands for the sprite's own size, or stays zero if there is no sprite. Empty `art`
// asks for an image without a sprite, and so logs no error.
Image& Picture(Node& parent, std::string_view name, std::string_view art, Vec2 position, Vec2 size) {
    const Sprite* sprite = art.empty() ? nullptr : Art(art);
    auto& image = parent.AddChild(name, position, sprite && size == Vec2() ? sprite->size : size).Add<Image>(sprite);
    image.SetTakesTaps(false);
    return image;
}

Image& Icon(Node& parent, std::string_view name, std::string_view art, Vec2 position, float side) {
    Image& image = Picture(parent, name, art, position, {side, side});
    // The node is square, and this keeps a sprite of another shape from being stretched to it.
    image.SetKeepsAspect(true);
    return image;
}

Image& Fill(Node& parent, std::string_view name, Color color) {
    Image& image = Stretched(Picture(parent, name, "Kit/FlatWhite"));
    image.SetColor(color);
    return image;
}

Image& Dim(Node& parent, std::string_view name, float alpha) {
    Image& image = TakingTaps(Stretched(Picture(parent, name, "Kit/FlatBlack")));
    image.SetAlpha(alpha);
    return image;
}

// The image is added directly, not through `Picture`, so its tap setting is left at the default
// instead of being turned off.
Node& Blocker(Node& parent, std::string_view name) {
    return parent.AddStretchedChild(name).Add<Image>().GetNode();
}

Label& Text(Node& parent, std::string_view name, Vec2 position, Vec2 size, const TextStyle& style,
            std::string_view key) {
    auto& label = parent.AddChild(name, position, size).Add<Label>();
    label.SetTakesTaps(false);
    label.SetFontSize(style.size);
    label.SetColor(style.color);
    label.SetOutline(kInk, style.outlineWidth);
    label.SetAlign(style.align);
    label.SetAnchor(style.anchor);
    // Added for an empty key too, since the font depends on the language even where the text is
    // written by others.
    label.GetNode().Add<Localizer>(label, key);
    return label;
}

Node& Panel(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    return TakingTaps(Picture(parent, name, "Kit/Panel", position, size)).GetNode();
}

Label& Ribbon(Node& panel, std::string_view key, Tone tone, float width) {
    constexpr float kTails = 140;
    // The ribbon overhangs `width` by 80, and the title keeps off its tails: a width of 600 gives
    // a ribbon of 680 and a title of 540.
    Node& ribbon = Picture(panel, "Ribbon", TonedArt("Ribbon", tone), {0, -8}, {width + 80, 100}).GetNode();
    ribbon.SetAnchor({0.5F, 1});
    return Text(ribbon, "Title", {0, 9}, {ribbon.Size().x - kTails, 66}, kOutlined.Size(44), key);
}

Node& Well(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    return Picture(parent, name, "Kit/Well", position, size).GetNode();
}

Node& Card(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    return Picture(parent, name, "Kit/Card", position, size).GetNode();
}

Node& Pill(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    return Picture(parent, name, "Kit/Pill", position, size).GetNode();
}

Node& Bubble(Node& parent, std::string_view name, Vec2 position, Vec2 size, float tailX) {
    Node& bubble = Picture(parent, name, "Kit/Bubble", position, size).GetNode();
    // Anchored to the middle of the bottom edge, so `tailX` counts from there, with negative
    // values to the left.
    Picture(bubble, "Tail", "Kit/BubbleTail", {tailX, -4}).GetNode().SetAnchor({0.5F, 0});
    return bubble;
}

Image& Bar(Node& parent, std::string_view name, Vec2 position, Vec2 size, Tone tone) {
    constexpr float kInset = 5;
    Node& track = Picture(parent, name, "Kit/BarTrack", position, size).GetNode();
    Image& fill = Picture(track, "Fill", TonedArt("Bar", tone));
    fill.GetNode().Stretch({kInset, kInset, kInset, kInset});
    // The caller gets the fill, not the track; the track is the parent of the fill's node.
    return fill;
}

ScrollView& List(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    Node& view = parent.AddChild(name, position, size);
    view.Add<Image>();
    // Anchored to the top edge and lowered by half its height, so that content and view start out
    // level: in a view 400 high it sits at -200.
    Node& content = view.AddChild("Content", {0, -size.y / 2}, size);
    content.SetAnchor({0.5F, 1});
    return view.Add<ScrollView>(content);
}

LabelledButton TextButton(Node& parent, std::string_view name, Vec2 position, Vec2 size, Tone tone,
                          std::string_view key) {
    Image& face = Picture(parent, name, TonedArt("Button", tone), position, size);
    // Leaves the margins and the lip free: a button of 300 by 100 has 268 by 76 for its label,
    // which is raised by half the lip to centre it on the face.
    const Vec2 room = size - Vec2{2 * kButtonMargin, kLip + 14};
    Label& label = Text(face.GetNode(), "Label", {0, kLip / 2}, room, tone == Tone::Cream ? kBody : kOutlined, key);
    return {&MakeButton(face), &face, &label};
}

LabelledButton IconTextButton(Node& parent, std::string_view name, Vec2 position, Vec2 size, Tone tone,
                              std::string_view icon, std::string_view key) {
    const LabelledButton made = TextButton(parent, name, position, size, tone, key);
    const float side = size.y * 0.58F;
    // Puts the icon's left edge one margin inside the button. At 300 by 100 the side is 58 and x
    // is -105, so the icon begins at -134, which is 16 from the edge at -150.
    Icon(made.face->GetNode(), "Icon", icon, {(side - size.x) / 2 + kButtonMargin, kLip / 2}, side);
    Node& label = made.label->GetNode();
    // The label gives up the icon's side plus 4 and moves right by half of that, which keeps its
    // right edge in place: 268 wide at 0 becomes 206 wide at 31, and both end at 134.
    label.SetSize(label.Size() - Vec2{side + 4, 0});
    label.SetAnchoredPosition({side / 2 + 2, kLip / 2});
    return made;
}

Button& IconButton(Node& parent, std::string_view name, Vec2 position, float side, Tone tone, std::string_view icon) {
    Image& face = Picture(parent, name, TonedArt("Button", tone), position, {side, side});
    Icon(face.GetNode(), "Icon", icon, {0, kLip / 2}, side * 0.66F);
    return MakeButton(face);
}

// Turns taps on itself, so a face from `Picture` and an image added by hand both work.
Button& MakeButton(Image& face) {
    Node& node = TakingTaps(face).GetNode();
    node.Add<QNButtonAnimation>();
    return node.Add<Button>();
}

// The image has no sprite and only carries the button, which goes without the animation that
// `MakeButton` adds.
Button& TapArea(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name, position, size);
    node.Add<Image>();
    return node.Add<Button>();
}

}  // namespace solvarra::ui
