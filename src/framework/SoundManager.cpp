/*
 * Plays music on one looping source per track, and effects on a ring of sources that are reused in
 * turn. Update advances a set of step clocks, which move the fades and repeat the sounds of work.
 * PlayBGM and StopBGM set the fade flags and start the fade clock; from then on PadeOutBGM works
 * on the previous track and PadeInBGM on the current one. Effects end up in PlayClip, which asks
 * the player's setting when the sound is due, not when it was requested.
 */
#include "framework/SoundManager.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/QNTimerController.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr std::string_view kTemplatePath = "Prefabs/SoundManager";

constexpr float kBGMStartVolume = 0.1F;
constexpr float kRestaurantOpenVolume = 0.8F;
constexpr float kButtonVolume = 0.5F;
constexpr float kWalkVolume = 0.3F;
constexpr float kTalkVolume = 0.4F;
constexpr float kWashDishVolume = 0.5F;
constexpr float kVolumeUpStep = 0.05F;
/// Keeps rounding from adding a step to a fade.
constexpr float kVolumeTolerance = 0.001F;

constexpr int kButtonClipCount = 3;
constexpr int kPopClipCount = 3;
constexpr int kWalkClipCount = 4;

// The variable exists for its initializer, which registers the template that Instance needs on its
// first call.
[[maybe_unused]] const bool kRegistered = [] {
    Templates::Register(std::string(kTemplatePath), [](Node& root) { root.Add<SoundManager>().Build(root); });
    return true;
}();

bool IsMusicOn() {
    return GameManager::Instance().sound();
}

bool AreEffectsOn() {
    return GameManager::Instance().soundEffect();
}

bool StartTrack(AudioSource& source, eBGMType type) {
    source.SetClip(Audio::Instance().FindClip(Format("Sound/BGM/{0}", type)));
    // Only warns: the result tells the caller whether anything sounds, and PlayBGM starts no fade
    // if nothing does.
    if (!source.Clip()) Log::Warning("SoundManager:: PlayBGM - clip is null.");
    source.Play();
    return source.IsPlaying();
}

/// One step towards silence, where the source is stopped. Returns whether it got there.
bool FadeOut(AudioSource& source) {
    // From a volume of 0.8 this takes 16 steps, which at PAUSE_TIME apart is at least 1.6 seconds.
    source.SetVolume(source.Volume() - SoundManager::PADE_OUT_VALUE);
    if (source.Volume() > kVolumeTolerance) return false;
    source.SetVolume(0);
    source.Stop();
    return true;
}

/// One step towards `target`. Returns whether it got there.
bool FadeIn(AudioSource& source, float target) {
    // From 0.1 to a target of 0.8 takes seven steps. The last one sets the target exactly, so
    // further calls hold the volume there.
    const float volume = source.Volume() + SoundManager::PADE_IN_VALUE;
    const bool reached = volume >= target - kVolumeTolerance;
    source.SetVolume(reached ? target : volume);
    return reached;
}

}  // namespace

bool SoundManager::StepClock::Strikes(float nextPause) {
    if (!running) return false;
    time += Time::DeltaTime();
    if (time < pauseTime) return false;
    // Counting starts again from zero: a frame of 0.25 seconds against a pause of 0.1 strikes
    // once, not twice. This also leaves the clock running, so whoever wants it to end must stop it
    // after the strike.
    Start(nextPause);
    return true;
}

SoundManager& SoundManager::Instance() {
    // Making the template adds the component, whose constructor sets s_instance, so the pointer is
    // valid by the return.
    if (!s_instance) Engine::Instance().PersistentRoot().Adopt(Templates::Make(kTemplatePath));
    return *s_instance;
}

SoundManager::SoundManager() {
    if (!s_instance) s_instance = this;
}

SoundManager::~SoundManager() {
    if (s_instance == this) s_instance = nullptr;
}

void SoundManager::Build(Node& root) {
    for (const eBGMType type : EnumValues<eBGMType>()) {
        // FindBGMSource uses the enum's value as the index, so the sources must be added in the
        // order of the values, from zero.
        m_BGMArr.push_back(&root.AddChild(Format("BGM_{0}", type)).Add<AudioSource>());
        m_BGMArr.back()->SetLoop(true);
    }
    for (int i = 0; i < kEffectSourceCount; ++i) {
        m_effectArr.push_back(&root.AddChild(Format("Effect{0:00}", i)).Add<AudioSource>());
    }
    SetUpdates(Updates::WhileActive);
}

void SoundManager::Init() {
    m_prevBGMType = m_currentBGMType = eBGMType::None;
    // If the fade clock is still running, its next strike finds both flags clear and stops it.
    m_padeOutBGM = m_padeInBGM = false;
    for (AudioSource* source : m_BGMArr) source->Stop();
}

void SoundManager::Update() {
    if (m_fadeClock.Strikes(PAUSE_TIME)) {
        if (m_padeOutBGM) PadeOutBGM();
        PadeInBGM();
        // Strikes has just restarted the clock, so it is stopped here once neither fade has work
        // left.
        m_fadeClock.running = m_padeOutBGM || m_padeInBGM;
    }
    if (m_effectClock.Strikes(PAUSE_TIME)) PadeOutEffect();

    if (m_walkClock.Strikes(WALK_PAUSE_TIME)) {
        PlayClip(Format("Walk{0:00}", m_walkSeq), kWalkVolume);
        // Runs 1, 2, 3, 4 and then 1 again, since 4 % 4 + 1 is 1.
        m_walkSeq = m_walkSeq % kWalkClipCount + 1;
    }
    if (m_talkClock.Strikes(TALK_PAUSE_TIME)) PlayEffect(eSoundEffectType::Talk, kTalkVolume, 0);
    if (m_washDishClock.Strikes(WASH_DISH_PAUSE_TIME)) PlayEffect(eSoundEffectType::WashDish, kWashDishVolume, 0);
    if (m_cleanSeatClock.Strikes(CLEAN_SEAT_PAUSE_TIME)) PlayEffect(eSoundEffectType::CleanSeat);
}

void SoundManager::PlayBGM(eBGMType type) {
    // Comes before the check for a playing source. Going back to a track that is still fading out
    // stops it here, so that it starts anew instead of being taken for one that already plays.
    CutPreviousBGM();
    // A track never replaces itself: it would be faded both ways at once, and cut by the next request.
    if (type != m_currentBGMType) m_prevBGMType = m_currentBGMType;
    // Recorded even when the music is off, so that ResumeBGM knows which track to start later.
    m_currentBGMType = type;
    if (!IsMusicOn()) return;

    AudioSource* source = CurrentBGMSource("PlayBGM");
    if (!source || source->IsPlaying()) return;
    source->SetVolume(kBGMStartVolume);
    if (!StartTrack(*source, type)) return;

    m_padeInBGM = true;
    m_padeOutBGM = m_prevBGMType != eBGMType::None;
    StartFadeClock();
}

void SoundManager::StopBGM() {
    const AudioSource* source = CurrentBGMSource("StopBGM");
    if (!source || !source->IsPlaying()) return;
    // The previous type is about to be overwritten, and a track still fading out under it would
    // play on with nothing to stop it. If both types are equal, the current track is already
    // fading out and simply continues.
    if (m_prevBGMType != m_currentBGMType) CutPreviousBGM();
    m_prevBGMType = m_currentBGMType;
    m_padeInBGM = false;
    m_padeOutBGM = true;
    StartFadeClock();
}

void SoundManager::PauseBGM() {
    if (AudioSource* source = CurrentBGMSource("PauseBGM")) source->Stop();
}

void SoundManager::ResumeBGM() {
    if (!IsMusicOn()) return;
    if (AudioSource* source = CurrentBGMSource("ResumeBGM")) StartTrack(*source, m_currentBGMType);
}

float SoundManager::GetBGMVolumne() const {
    return m_currentBGMType == eBGMType::RestaurantOpen ? kRestaurantOpenVolume : 1;
}

AudioSource* SoundManager::FindBGMSource(eBGMType type) const {
    // None is -1, which becomes the largest std::size_t and so fails the range check.
    const auto index = static_cast<std::size_t>(type);
    return index < m_BGMArr.size() ? m_BGMArr[index] : nullptr;
}

AudioSource* SoundManager::CurrentBGMSource(std::string_view operation) const {
    AudioSource* source = FindBGMSource(m_currentBGMType);
    if (!source) Log::Warning("SoundManager:: {0} - audioSource is null.", operation);
    return source;
}

void SoundManager::CutPreviousBGM() {
    if (AudioSource* source = FindBGMSource(m_prevBGMType)) source->Stop();
    m_prevBGMType = eBGMType::None;
    m_padeOutBGM = false;
}

void SoundManager::StartFadeClock() {
    // A running clock is left alone, so a new request does not put off the step that is already
    // due.
    if (!m_fadeClock.running) m_fadeClock.Start(PAUSE_TIME);
}

void SoundManager::PadeOutBGM() {
    AudioSource* source = FindBGMSource(m_prevBGMType);
    if (!source) Log::Warning("SoundManager:: PadeOutBGM - m_prevBGMType is wrong. m_prevBGMType: {0}", m_prevBGMType);
    if (!source || FadeOut(*source)) m_padeOutBGM = false;
}

void SoundManager::PadeInBGM() {
    if (!m_padeInBGM) return;
    AudioSource* source = CurrentBGMSource("PadeInBGM");
    // The flag stays set until the old track has finished as well; meanwhile each step just sets
    // the target volume again.
    if (source && FadeIn(*source, GetBGMVolumne()) && !m_padeOutBGM) m_padeInBGM = false;
}

void SoundManager::PlayEffect(eSoundEffectType type, float volume, float delay) {
    if (delay <= 0) return PlayClip(EnumName(type), volume);
    // The delayed call comes back with a delay of 0 and so takes the direct path above.
    QNTimerController::Instance().PlayTimerAnimation(delay,
                                                     {this, [this, type, volume] { PlayEffect(type, volume, 0); }});
}

void SoundManager::PlayEffect_Button() {
    PlayClip(Format("Button{0:00}", Random::Int(1, kButtonClipCount + 1)), kButtonVolume);
}

void SoundManager::PlayEffect_Pop(float volume) {
    PlayClip(Format("Pop{0:00}", Random::Int(1, kPopClipCount + 1)), volume);
}

void SoundManager::PlayClip(std::string_view name, float volume) {
    AudioSource& source = *m_effectArr[m_effectIndex];
    // The next source in the ring is the one used longest ago. With 24 sources, the 25th effect
    // cuts off the first if that still sounds.
    source.Stop();
    if (!AreEffectsOn()) return;
    const AudioClip* clip = LoadEffectClip(name);
    if (!clip) return;

    source.SetVolume(volume);
    source.SetClip(clip);
    source.Play();
    m_effectIndexList[clip->name] = m_effectIndex;
    // Advances only after a clip has been played, so a request that plays nothing uses up no
    // source.
    m_effectIndex = (m_effectIndex + 1) % m_effectArr.size();
}

const AudioClip* SoundManager::LoadEffectClip(std::string_view name) {
    // Only clips that were found are cached; a missing one is looked up, and warned about, at each
    // request.
    if (const auto cached = m_effectPoolList.find(name); cached != m_effectPoolList.end()) return cached->second;
    const std::string path = Format("Sound/Effect/{0}", name);
    const AudioClip* clip = Audio::Instance().FindClip(path);
    if (clip) {
        m_effectPoolList.emplace(name, clip);
    } else {
        Log::Warning("SoundManager:: PlayEffect - clip is null. path: {0}", path);
    }
    return clip;
}

AudioSource* SoundManager::FindEffectSource(eSoundEffectType type) const {
    const auto found = m_effectIndexList.find(EnumName(type));
    return found == m_effectIndexList.end() ? nullptr : m_effectArr[found->second];
}

void SoundManager::StopEffect(eSoundEffectType type) {
    AudioSource* source = FindEffectSource(type);
    if (!source) return;
    m_effectSound = source;
    // The clock is started only here, after m_effectSound is set, which is why PadeOutEffect can
    // use the pointer unchecked.
    m_effectClock.Start(PAUSE_TIME);
}

void SoundManager::PadeOutEffect() {
    if (FadeOut(*m_effectSound)) m_effectClock = {};
}

void SoundManager::VolumeUpEffect(eSoundEffectType type) {
    if (AudioSource* source = FindEffectSource(type)) source->SetVolume(source->Volume() + kVolumeUpStep);
}

void SoundManager::StartWorkLoop(StepClock& clock) {
    // With a first pause of 0 the clock strikes at the next Update, so the first sound comes at
    // once and the regular interval applies from the second.
    if (AreEffectsOn()) clock.Start(0);
}

void SoundManager::StartEffect_Walk() {
    if (AreEffectsOn()) m_walkSeq = 1;
    StartWorkLoop(m_walkClock);
}

void SoundManager::StopEffect_Walk() {
    m_walkClock = {};
    m_walkSeq = 1;
    // Stops the source that PlayClip used last, one behind the index. The size is added before
    // subtracting because the index is unsigned: at index 0, (0 + 24 - 1) % 24 gives 23.
    m_effectArr[(m_effectIndex + m_effectArr.size() - 1) % m_effectArr.size()]->Stop();
}

void SoundManager::ResumeAutioListener_IOS() {
    Audio::Instance().Reset();
}

}  // namespace solvarra
