#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/Markup.h"

namespace solvarra {

struct Face;
struct Font;
class FontBook;
struct TextRequest;

/// Arabic, Persian and Hebrew, by their tags.
bool LanguageReadsRightToLeft(const std::string& language);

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
    /// The stretches, from byte to byte, that a line must not break inside: Korean words, which would otherwise break
    /// between any two syllables; numbers with their signs, separators and brackets, such as "(5/5)" or "-1.250";
    /// in Russian and Polish, a word of one letter with the first letter of the next, as their typesetters keep it;
    /// and every occurrence of `wholeWords`, in byte order, which the line breaker may not know.
    std::vector<std::pair<int, int>> Unbreakable(std::span<const std::string> wholeWords) const;

private:
    void AddKoreanWords(std::vector<std::pair<int, int>>& spans) const;
    void AddNumbers(std::vector<std::pair<int, int>>& spans) const;
    void AddShortWords(std::vector<std::pair<int, int>>& spans) const;
    void IsolateSignedNumbers();
    void MirrorArrows();
    void ChooseFaces(const Font& font, const FontBook& book);

    std::vector<Character> m_characters;
    std::string m_text;
    bool m_rightToLeft = false;
    bool m_keepsShortWords = false;
    bool m_hasInk = true;
};

}  // namespace solvarra
