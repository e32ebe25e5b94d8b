/*
 * Answers questions about the node tree as a viewer would see it, so a hidden node is skipped by
 * the searches together with all below it. Missing nodes lead to null, empty or absent results,
 * which lets callers nest lookups and test only the last one. Figures are read from label text
 * with its markup left out.
 */
#include "driver/robot/Sight.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace solvarra::Sight {
namespace {

std::string_view TextOf(const Node* node) {
    const Label* label = node ? node->Get<Label>() : nullptr;
    return label ? std::string_view(label->Text()) : std::string_view();
}

// Drops tags and everything else that is no digit, so "<size=30>1,250</size>" gives 1250 and not
// 301250. A minus sign is lost too.
std::optional<int> Digits(std::string_view text) {
    std::string digits;
    bool inTag = false;
    for (const char letter : text) {
        inTag = letter == '<' || (inTag && letter != '>');
        if (!inTag && letter >= '0' && letter <= '9') digits += letter;
    }
    return ParseInt(digits);
}

}  // namespace

bool Shows(const Node& node) {
    // An active node that is fully faded out counts as hidden.
    return node.IsActiveInHierarchy() && node.GroupAlpha() > 0;
}

// Searches depth first: all below one child comes before the next child. The start node itself is
// never the result.
Node* See(const Node* under, std::string_view name) {
    for (int i = 0; under && i < under->ChildCount(); ++i) {
        Node& child = under->Child(i);
        if (!Shows(child)) continue;
        if (child.Name() == name) return &child;
        if (Node* found = See(&child, name)) return found;
    }
    return nullptr;
}

std::vector<Node*> Children(const Node* parent) {
    std::vector<Node*> children;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        if (Shows(parent->Child(i))) children.push_back(&parent->Child(i));
    }
    return children;
}

std::string_view Picture(const Node* node) {
    const Image* image = node ? node->Get<Image>() : nullptr;
    return image && image->GetSprite() ? std::string_view(image->GetSprite()->name) : std::string_view();
}

std::optional<int> Number(const Node* label) {
    return Digits(TextOf(label));
}

// The search starts at index 1, so there is a character before each slash to look at. In
// "<b>3</b>/5" the first slash follows a "<" and is passed over, and the second splits the text
// into 3 and 5.
std::optional<Filling> Fraction(const Node* label) {
    const std::string_view text = TextOf(label);
    // The slash of a closing tag is not the one.
    std::size_t slash = 0;
    while ((slash = text.find('/', slash + 1)) != std::string_view::npos && text[slash - 1] == '<') continue;
    if (slash == std::string_view::npos) return std::nullopt;
    // A side without a readable number counts as 0.
    return Filling{Digits(text.substr(0, slash)).value_or(0), Digits(text.substr(slash)).value_or(0)};
}

}  // namespace solvarra::Sight
