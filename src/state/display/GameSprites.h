#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "state/GameTypes.h"

namespace solvarra {

class Image;
struct Sprite;
enum class eCharacterMoveType;
enum class eDirectionType;

/// The part of `GameManager` that finds sprites and frame sequences by name.
class GameSprites {
public:
    /// Frames _01, _02... up to the first that is missing.
    using Frames = std::vector<const Sprite*>;

    /// Null if there is none.
    const Sprite* GetSprite(std::string_view name, std::string_view group);
    bool CheckSpriteExist(std::string_view name, std::string_view group) { return GetSprite(name, group) != nullptr; }

    Frames GetSpriteArr(std::string_view name, std::string_view group);
    Frames GetMyCharacterSpriteArr(eDirectionType direction, eCharacterMoveType move);
    Frames GetMyCharacterWhiteSpriteArr(eDirectionType direction, eCharacterMoveType move);
    Frames GetMyCharacterMessageSpriteArr(eCharacterMessageType emote);
    Frames GetCharacterSpriteArr(int look, eDirectionType direction, eCharacterMoveType move);
    Frames GetCharacterWhiteSpriteArr(int look, eDirectionType direction, eCharacterMoveType move);

    /// The look of an ordinary guest or passer-by.
    int GetRandomCharacterImage();

    /// Gives the image the native size of its sprite, and answers that size times `factor`.
    static Vec2 GetSpriteSize(Image& image, float factor);

protected:
    void Clear_Sprite() { m_spriteList.clear(); }

private:
    /// By name alone: names are unique across groups.
    std::map<std::string, const Sprite*, std::less<>> m_spriteList;
};

}  // namespace solvarra
