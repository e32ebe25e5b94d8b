/*
 * Finds pictures by names built from a look, a movement and a direction, and gathers numbered ones
 * into animation frames. The frame getters differ only in name pattern and group; they all go
 * through GetSpriteArr and then GetSprite, which fills the shared cache.
 */
#include "state/display/GameSprites.h"

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "framework/anim/WayPointData.h"
#include "platform/Random.h"

namespace solvarra {
namespace {

constexpr int kMaxFrameCount = 30;
constexpr int kLookCount = 26;
/// The looks that stand in when the one that was drawn has no pictures.
constexpr int kFallbackLookCount = 24;

}  // namespace

const Sprite* GameSprites::GetSprite(std::string_view name, std::string_view group) {
    // The cache key is the name without its group, so a name must be unique across groups. Misses
    // are not stored, and a missing picture is looked up again each time.
    if (const auto cached = m_spriteList.find(name); cached != m_spriteList.end()) return cached->second;
    const Sprite* sprite = Resources::Instance().FindSprite(Format("Images/{0}/{1}", group, name));
    if (sprite) m_spriteList.emplace(name, sprite);
    return sprite;
}

GameSprites::Frames GameSprites::GetSpriteArr(std::string_view name, std::string_view group) {
    Frames frames;
    for (int number = 1; number <= kMaxFrameCount; ++number) {
        const Sprite* frame = GetSprite(Format("{0}_{1:00}", name, number), group);
        // The first gap ends the animation: with 01, 02 and 04 present, two frames are returned.
        // Without 01 the result is empty.
        if (!frame) break;
        frames.push_back(frame);
    }
    return frames;
}

GameSprites::Frames GameSprites::GetMyCharacterSpriteArr(eDirectionType direction, eCharacterMoveType move) {
    return GetSpriteArr(Format("MyCharacter_{0}_{1}", move, direction), "MyCharacter");
}

GameSprites::Frames GameSprites::GetMyCharacterWhiteSpriteArr(eDirectionType direction, eCharacterMoveType move) {
    return GetSpriteArr(Format("MyCharacter_White_{0}_{1}", move, direction), "MyCharacter_White");
}

GameSprites::Frames GameSprites::GetMyCharacterMessageSpriteArr(eCharacterMessageType emote) {
    return GetSpriteArr(Format("MyCharacter_Emote_{0}", emote), "MyCharacter_Emote");
}

GameSprites::Frames GameSprites::GetCharacterSpriteArr(int look, eDirectionType direction, eCharacterMoveType move) {
    return GetSpriteArr(Format("Character{0:00}_{1}_{2}", look, move, direction), "Character");
}

GameSprites::Frames GameSprites::GetCharacterWhiteSpriteArr(int look, eDirectionType direction,
                                                            eCharacterMoveType move) {
    // These share the group of the normal looks, while the white MyCharacter frames have their
    // own.
    return GetSpriteArr(Format("Character{0:00}_White_{1}_{2}", look, move, direction), "Character");
}

int GameSprites::GetRandomCharacterImage() {
    const auto exists = [this](int look) {
        return CheckSpriteExist(Format("Character{0:00}_StandBy_Front_01", look), "Character");
    };
    const int look = Random::Int(1, kLookCount + 1);
    if (exists(look)) return look;

    // Counts the unbroken run of looks from 1. If 23 was drawn but only 1 to 20 exist, the second
    // draw picks from those 20. With none at all, 1 is returned regardless.
    int available = 0;
    while (available < kFallbackLookCount && exists(available + 1)) ++available;
    return available > 0 ? Random::Int(1, available + 1) : 1;
}

Vec2 GameSprites::GetSpriteSize(Image& image, float factor) {
    // Changes the image itself before measuring it; the scaled size is only returned, not applied.
    image.SetNativeSize();
    return image.GetNode().Size() * factor;
}

}  // namespace solvarra
