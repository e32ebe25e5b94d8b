#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/kit/Pool.h"
#include "framework/kit/Theme.h"

namespace solvarra {

class FloatingWord;

/// The base of the effects that let words float up over the floor. They stand at the floor's origin, in the effects'
/// layer, and take no taps.
class FloatingWords : public Component {
protected:
    /// A word that pops up over a guest's head, with a twinkle. `onFinished` runs when it has gone.
    void PlayOverHead(std::string_view key, Vec2 position, Action onFinished = nullptr);
    /// The first or the second of a pair of words, which lean away from each other up to `spread` from `place`.
    void PlayOfPair(std::string_view key, Vec2 place, bool isFirst, float spread, float rise);
    void HideWords();

    /// For templates. A word's node is named `itemName` and its number.
    void SetLook(std::string_view itemName, const ui::TextStyle& style, int minFontSize);

private:
    FloatingWord& GetEffectItem(std::string_view key, Vec2 place);

    Pool<FloatingWord> m_items;
    int m_itemIndex = 0;
    std::string m_itemName;
    ui::TextStyle m_style;
    int m_minFontSize = 0;
};

}  // namespace solvarra
