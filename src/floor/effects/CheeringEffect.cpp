/*
 * Raises pairs of cheering words at the corners of the band's dance. PlayCheeringEffectAnimation
 * starts the inherited burst loop, for which Burst supplies the words and NextPause the wait.
 * m_posSeq carries the current corner from one burst to the next and goes back to the first corner
 * at each new start.
 */
#include "floor/effects/CheeringEffect.h"

#include "engine/core/Format.h"
#include "floor/visitors/PinkCatImg.h"
#include "framework/SoundManager.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

enum class eCheeringEffectType { Meow = 1, Yay, CheerUp, Go, Push, Fighting, Count };

constexpr float kFirstPause = 0.1F;
constexpr float kPause = 1;
constexpr float kPopVolume = 0.1F;
constexpr float kSpread = 50;
constexpr float kRise = 100;

}  // namespace

void CheeringEffect::Init() {
    StopBursts();
    HideWords();
}

void CheeringEffect::PlayCheeringEffectAnimation() {
    // A repeated call during a run must not send the sequence back to the first corner.
    if (IsRunning()) return;
    m_posSeq = 0;
    StartBursts(kFirstPause);
}

float CheeringEffect::NextPause() const {
    return kPause;
}

Routine CheeringEffect::Burst() {
    // Sounds once a round, when the sequence is back at corner 0.
    if (m_posSeq == 0) SoundManager::Instance().PlayEffect(eSoundEffectType::Title_CatMeow);
    const Vec2 place = PinkCatImg::DanceCorner(m_posSeq);
    m_posSeq = (m_posSeq + 1) % PinkCatImg::kDanceCorners;
    // Count is an exclusive upper bound, so the keys run from CheeringEffect01 to
    // CheeringEffect06. Both words of the pair share the key.
    const std::string key = Format("CheeringEffect{0:00}",
                                   Random::Int(ToInt(eCheeringEffectType::Meow), ToInt(eCheeringEffectType::Count)));
    for (int word = 0; word < 2; ++word) {
        SoundManager::Instance().PlayEffect_Pop(kPopVolume);
        PlayOfPair(key, place, word == 0, kSpread, kRise);
        co_await Seconds(Random::Float(0.4F, 0.6F));
    }
}

}  // namespace solvarra
