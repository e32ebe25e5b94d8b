#include "floor/visitors/Animal.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/anim/QNCanvasGroupAnimation.h"
#include "framework/anim/QNFadeAnimation.h"
#include "framework/anim/QNMoveAnimation.h"
#include "framework/anim/QNScaleBounceAnimation.h"
#include "framework/anim/QNSpriteAnimation.h"
#include "platform/Random.h"
#include "popups/animals/CowPopup.h"
#include "popups/common/RewardEffectPopup.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr Vec2 kStart{0, -200};
/// The grass between the front wall and the street. The cow stands 50 below its centre, so its hooves keep between
/// y -385, off the kerb, and -140, where its head stays clear of the planters at the foot of the wall. Its ears and its
/// tail reach 66 to either side, so it keeps off the paths to the doors of the small restaurant (from x 116 out) and
/// clear of the pond and the hay of the large one.
constexpr Rect kPasture{{-46, -335}, {46, -90}};
/// During fever time the band dances above this.
constexpr float kFeverMaxY = -300;
constexpr Vec2 kOverHead{45, 90};
constexpr float kFirstStepPause = 3;
constexpr float kFadeTime = 0.2F;
constexpr float kGoldPause = 1;

AnimalAnimationData Lasting(eAnimaitonType type, float frameTime = 0.2F) {
    return {type, frameTime, Random::Float(3, 4), true, frameTime};
}

AnimalAnimationData Once(eAnimaitonType type, float seconds) {
    return {type, 0.1F, seconds, false, 0};
}

std::vector<AnimalAnimationData> CowProgram() {
    using enum eAnimaitonType;
    return {Lasting(TailWagging),
            Lasting(Walk, 0.1F),
            Lasting(Blink),
            Once(Eat, 0.9F),
            Lasting(Eatting),
            Lasting(TailWagging),
            Lasting(Walk, 0.1F),
            Once(SitDown, 0.4F),
            Lasting(Sitting_Blink),
            Lasting(Sitting_Sleep),
            Lasting(Sitting_TailWagging),
            Once(StandUp, 0.4F),
            Lasting(Blink),
            Lasting(Walk, 0.1F)};
}

float Stray(float from, float min, float max) {
    const float side = Random::Int(0, 2) == 0 ? 1 : -1;
    return std::clamp(from + side * Random::Float(30, 100), min, max);
}

}  // namespace

void Animal::Awake() {
    m_btn->SetOnClick({this, &Animal::OnClickAnimal});
    m_btnGold->SetOnClick({this, &Animal::OnClickAnimal});
}

void Animal::Init(eShopItemType itemType) {
    m_itemType = itemType;
    GetNode().SetLocalPosition(kStart);
    StopAnimation();
    m_idle.SetSteps(CowProgram());
    PlayAnimalFrames(*m_ani, EnumName(m_itemType), Lasting(eAnimaitonType::Blink));
    DisableGold();
    m_checkMyFeverTime = false;
    m_checkGoldTime = GameManager::Instance().checkFirstCowGoldTime();
}

void Animal::PlayAnimalAnimation() {
    m_canvasGroupAni->PlayAppearAnimation(kFadeTime);
    JoinTickList();
    m_idle.Pause(kFirstStepPause);
    EnableGold();
}

void Animal::StopAnimation() {
    LeaveTickList();
    m_ani->StopSpriteAnimation();
    m_moveAni->StopAnimation();
}

void Animal::QN_OnUpdate() {
    if (m_idle.IsEmpty()) {
        Log::Warning("Animal:: QN_OnUpdate() - m_aniDataList.Count <= 0");
        StopAnimation();
    } else if (const AnimalAnimationData* step = m_idle.Advance()) {
        PlayStep(*step);
    }
}

void Animal::PlayStep(const AnimalAnimationData& step) {
    PlayAnimalFrames(*m_ani, EnumName(m_itemType), step);
    if (step.aniType == eAnimaitonType::Walk) {
        m_moveAni->Init(GetNode().LocalPosition(), GetToPos(), step.durationTime);
        m_moveAni->PlayAnimation();
    }
    GameManager::Instance().RefreshFirstCowGoldTime();
    RefreshGold();
}

Vec2 Animal::GetToPos() {
    const Vec2 from = GetNode().LocalPosition();
    Vec2 to{Stray(from.x, kPasture.min.x, kPasture.max.x), Stray(from.y, kPasture.min.y, kPasture.max.y)};
    if (m_checkMyFeverTime) to.y = std::min(to.y, kFeverMaxY);

    const Vec2 facing{from.x < to.x ? 1 : -1, 1};
    m_img->GetNode().SetScale(facing);
    m_gold->SetLocalPosition(kOverHead * facing);
    return to;
}

void Animal::RefreshGold() {
    const GameManager& game = GameManager::Instance();
    if (game.gameStatusType() != eGameStatusType::OpenRestaurant && game.checkFirstCowGoldTime() != m_checkGoldTime)
        EnableGold();
}

void Animal::EnableGold() {
    m_checkGoldTime = GameManager::Instance().checkFirstCowGoldTime();
    m_gold->SetActive(!m_checkGoldTime);
    if (m_checkGoldTime) return;
    m_goldFadeAni->Init(kFadeTime, kGoldPause);
    m_goldFadeAni->PlayAppearAnimation();
    m_goldScaleAni->Init(1, 1.5F, 0.5F, 2, 2, true, 5);
    m_goldScaleAni->PlayAnimation();
}

void Animal::DisableGold() {
    m_gold->SetActive(false);
}

void Animal::OnClickAnimal() {
    SoundManager::Instance().PlayEffect_Button();
    const GameManager& game = GameManager::Instance();
    if (game.gameStatusType() >= eGameStatusType::OpenRestaurant) return;
    if (!game.checkFirstCowGoldTime()) {
        CollectGold();
    } else if (auto* card = PopupManager::Instance().Show<CowPopup>()) {
        card->SetCloseCallback({this, &Animal::RefreshGold});
    }
}

void Animal::CollectGold() {
    m_goldFadeAni->Init(kFadeTime);
    m_goldFadeAni->PlayDisappearAnimation({this, &Animal::DisableGold});
    m_goldScaleAni->StopAnimation();

    GameManager& game = GameManager::Instance();
    game.AddGold(kGold);
    game.StartFirstCowGoldTime();
    // Noted now, or a wait that ends before the cow next looks would never bring the coin back.
    m_checkGoldTime = true;
    game.SaveData_ToLocal();
    if (auto* coins = PopupManager::Instance().Show<RewardEffectPopup>()) coins->Init(eRewardType::Gold, kGold);
}

}  // namespace solvarra
