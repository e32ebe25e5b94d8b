#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/text/Markup.h"

namespace solvarra {

struct Face;
struct Font;
class FontBook;
struct TextRequest;

/// A label's text made ready for shaping: its direction is settled, and so is the face of every character.
class Paragraph {
public:
    struct Character : StyledCharacter {
        const Face* face = nullptr;
        /// Where it begins in `Text`.
        int offset = 0;
    };

    Paragraph(const TextRequest& request, const std::string& language, const FontBook& book);

    /// Valid UTF-8 without markup.
    const std::string& Text() const { return m_text; }
    const std::vector<Character>& Characters() const { return m_characters; }
    /// The character that the byte at `offset` belongs to.
    const Character& At(int offset) const;
    bool IsRightToLeft() const { return m_rightToLeft; }
    /// False if a character that no face can draw was replaced.
    bool HasInk() const { return m_hasInk; }
    /// From byte to byte. Korean would otherwise be broken between any two syllables.
    std::vector<std::pair<int, int>> KoreanWords() const;

private:
    void IsolateSignedNumbers();
    /// A word that begins with a slash, such as a folder.
    void IsolatePaths();
    void ChooseFaces(const Font& font, const FontBook& book);

    std::vector<Character> m_characters;
    std::string m_text;
    bool m_rightToLeft = false;
    bool m_hasInk = true;
};

}  // namespace solvarra
