/*
 * Hands out pooled words and takes them back when their rise is over. A derived effect sets the
 * look once in its Build, then calls PlayOverHead for a single word or PlayOfPair for each half of
 * a pair. Both go through GetEffectItem, which places and labels the word before it is animated.
 */
#include "floor/effects/FloatingWords.h"

#include "engine/core/Format.h"
#include "floor/effects/FloatingWord.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr float kTwinkleDelay = 0.5F;
constexpr Vec2 kOverHead{0, 70};
constexpr float kOverHeadRise = 60;

}  // namespace

void FloatingWords::SetLook(std::string_view itemName, const ui::TextStyle& style, int minFontSize) {
    m_itemName = itemName;
    m_style = style;
    m_minFontSize = minFontSize;
}

void FloatingWords::HideWords() {
    m_items.ReturnAll();
    // Names are numbered from 00 again once all words are back in the pool.
    m_itemIndex = 0;
}

FloatingWord& FloatingWords::GetEffectItem(std::string_view key, Vec2 place) {
    FloatingWord& word = m_items.Take(GetNode(), Format("{0}{1:00}", m_itemName, m_itemIndex++));
    // The node stands at the place itself; the animation's offsets are measured from here.
    word.GetNode().SetLocalPosition(place);
    word.SetWord(Localize(key), m_style, m_minFontSize);
    return word;
}

void FloatingWords::PlayOverHead(std::string_view key, Vec2 position, Action onFinished) {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Twinkle01, kTwinkleDelay);
    FloatingWord& word = GetEffectItem(key, position);
    const auto finish = [this, &word, onFinished = std::move(onFinished)] {
        // Returned before the callback runs, so that a callback that shows another word finds this
        // one free.
        m_items.Return(word);
        onFinished();
    };
    word.PlayAppearAnimation(kOverHead, kOverHeadRise, 0, {this, finish});
}

void FloatingWords::PlayOfPair(std::string_view key, Vec2 place, bool isFirst, float spread, float rise) {
    // The first word goes left and the second right, each at least 5 from the middle. With a
    // spread of 50 they start at -50 to -5 and 5 to 50, unless FloatingWord shifts them to fit the
    // screen.
    const float x = isFirst ? Random::Float(-spread, -5) : Random::Float(5, spread);
    const float tilt = isFirst ? Random::Float(5, 15) : Random::Float(-15, 5);
    FloatingWord& word = GetEffectItem(key, place);
    word.PlayAppearAnimation({x, Random::Float(10, 40)}, rise, tilt, {this, [this, &word] { m_items.Return(word); }});
}

}  // namespace solvarra
