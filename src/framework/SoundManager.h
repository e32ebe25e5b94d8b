#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/SoundTypes.h"

namespace solvarra {

struct AudioClip;
class AudioSource;

/// Plays the music, the effects and the sounds of work, as far as the player's settings allow.
class SoundManager final : public Component {
public:
    static constexpr float PADE_OUT_VALUE = 0.05F;
    static constexpr float PADE_IN_VALUE = 0.1F;
    static constexpr float EFFECT_VOLUME = 0.8F;
    static constexpr float PAUSE_TIME = 0.1F;
    static constexpr float WALK_PAUSE_TIME = 0.2F;
    static constexpr float TALK_PAUSE_TIME = 0.4F;
    static constexpr float WASH_DISH_PAUSE_TIME = 0.5F;
    static constexpr float CLEAN_SEAT_PAUSE_TIME = 1.0F;
    /// How many effects can sound at once.
    static constexpr int kEffectSourceCount = 24;

    /// The first call makes it from its template, under the root that outlives scenes.
    static SoundManager& Instance();

    SoundManager();
    ~SoundManager() override;

    void Build(Node& root);
    /// Silences the music and forgets its tracks.
    void Init();

    /// Fades the track in and the one it replaces out. A track that is playing is not restarted.
    void PlayBGM(eBGMType type);
    /// Fades the music out.
    void StopBGM();
    /// Stops the music at once.
    void PauseBGM();
    void ResumeBGM();
    /// The volume that the current track fades in to.
    float GetBGMVolumne() const;
    eBGMType CurrentBGMType() const { return m_currentBGMType; }

    void PlayEffect(eSoundEffectType type, float delay = 0) { PlayEffect(type, EFFECT_VOLUME, delay); }
    void PlayEffect(eSoundEffectType type, float volume, float delay);
    void PlayEffect_Button();
    void PlayEffect_Pop(float volume);
    /// Both act on the source that played the effect last. Only one effect fades out at a time.
    void StopEffect(eSoundEffectType type);
    void VolumeUpEffect(eSoundEffectType type);

    /// The sounds of work repeat from their start until their stop.
    void StartEffect_Walk();
    void StopEffect_Walk();
    void StartEffect_Talk() { StartWorkLoop(m_talkClock); }
    void StopEffect_Talk() { m_talkClock = {}; }
    void StartEffect_WashDish() { StartWorkLoop(m_washDishClock); }
    void StopEffect_WashDish() { m_washDishClock = {}; }
    void StartEffect_CleanSeat() { StartWorkLoop(m_cleanSeatClock); }
    void StopEffect_CleanSeat() { m_cleanSeatClock = {}; }

    /// Takes the audio device back after something else has had the screen.
    void ResumeAutioListener_IOS();

private:
    /// Strikes at intervals while it runs, at most once a step. What exceeds an interval is dropped.
    struct StepClock {
        bool running = false;
        float time = 0;
        float pauseTime = 0;

        void Start(float firstPause) { *this = {true, 0, firstPause}; }
        bool Strikes(float nextPause);
    };

    void Update() override;

    /// Null for a type that is no track.
    AudioSource* FindBGMSource(eBGMType type) const;
    /// The same, but it logs that on behalf of `operation`.
    AudioSource* CurrentBGMSource(std::string_view operation) const;
    void CutPreviousBGM();
    void StartFadeClock();
    void PadeOutBGM();
    void PadeInBGM();

    void PlayClip(std::string_view name, float volume);
    const AudioClip* LoadEffectClip(std::string_view name);
    AudioSource* FindEffectSource(eSoundEffectType type) const;
    void PadeOutEffect();
    static void StartWorkLoop(StepClock& clock);

    static inline SoundManager* s_instance = nullptr;

    std::vector<AudioSource*> m_BGMArr;
    eBGMType m_prevBGMType = eBGMType::None;
    eBGMType m_currentBGMType = eBGMType::None;
    bool m_padeOutBGM = false;
    bool m_padeInBGM = false;
    StepClock m_fadeClock;

    std::vector<AudioSource*> m_effectArr;
    std::size_t m_effectIndex = 0;
    std::map<std::string, const AudioClip*, std::less<>> m_effectPoolList;
    /// By clip name, the source that played it last. The keys are the clips' own names.
    std::map<std::string_view, std::size_t> m_effectIndexList;
    /// The effect that is fading out.
    AudioSource* m_effectSound = nullptr;
    StepClock m_effectClock;

    StepClock m_walkClock;
    int m_walkSeq = 1;
    StepClock m_talkClock;
    StepClock m_washDishClock;
    StepClock m_cleanSeatClock;
};

}  // namespace solvarra
