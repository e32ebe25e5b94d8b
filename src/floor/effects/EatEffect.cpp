/*
 * Lets munching words rise from the eating guests, one guest per burst. Guests join and leave
 * m_eaters by index; the first to join starts the inherited burst loop and the last to leave stops
 * it. Burst walks the list with m_customerSeq, which may point past the end after a guest has
 * left.
 */
#include "floor/effects/EatEffect.h"

#include "engine/core/Format.h"
#include "framework/LocalizeManager.h"
#include "framework/SoundManager.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

enum class eEatEffectType { Yum = 1, Nom, Munch, Gulp, Gobble, Smack, Chomp, Chew, Nibble, Count };

constexpr float kPopVolume = 0.5F;
constexpr float kSpread = 30;
constexpr float kRise = 50;

/// Korean's words are short enough to follow each other sooner.
float PauseBetweenWords() {
    const bool isKorean = LocalizeManager::Instance().currLanguage() == eLanguageType::Korean;
    return isKorean ? Random::Float(0.4F, 0.6F) : Random::Float(0.6F, 0.8F);
}

}  // namespace

void EatEffect::Init() {
    StopBursts();
    HideWords();
    m_eaters.clear();
}

void EatEffect::PlayEatEffectAnimation(int customerIndex, Vec2 position) {
    // Each guest is listed once: a repeated call drops the old entry and adds the new position at
    // the end.
    std::erase_if(m_eaters, [&](const Eater& eater) { return eater.customerIndex == customerIndex; });
    m_eaters.push_back({customerIndex, position});
    // A guest who joins a running loop just waits for a turn.
    if (IsRunning()) return;
    m_customerSeq = 0;
    StartBursts(Random::Float(0.1F, 0.5F));
}

void EatEffect::StopEatEffectAnimation(int customerIndex) {
    std::erase_if(m_eaters, [&](const Eater& eater) { return eater.customerIndex == customerIndex; });
    if (m_eaters.empty()) StopBursts();
}

float EatEffect::NextPause() const {
    return Random::Float(1.5F, 2);
}

Routine EatEffect::Burst() {
    // It was the turn of a guest who has finished. That happens all day long, so it is not worth a warning.
    if (m_customerSeq >= m_eaters.size()) {
        // With three eaters and the turn at 2, one leaving makes the size 2, so this burst shows
        // nothing and the next begins at the front. It also keeps an empty list away from the
        // modulo below.
        m_customerSeq = 0;
        co_return;
    }
    // A copy, because the list may change while the burst waits between its two words.
    const Vec2 place = m_eaters[m_customerSeq].position;
    m_customerSeq = (m_customerSeq + 1) % m_eaters.size();
    const std::string key =
        Format("FoodEffect{0:00}", Random::Int(ToInt(eEatEffectType::Yum), ToInt(eEatEffectType::Count)));
    for (int word = 0; word < 2; ++word) {
        SoundManager::Instance().PlayEffect_Pop(kPopVolume);
        PlayOfPair(key, place, word == 0, kSpread, kRise);
        co_await Seconds(PauseBetweenWords());
    }
}

}  // namespace solvarra
