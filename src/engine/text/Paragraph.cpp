#include "engine/text/Paragraph.h"

#include <algorithm>
#include <span>

#include "engine/text/Characters.h"
#include "engine/text/FontBook.h"
#include "engine/text/Owned.h"
#include "engine/text/TextRequest.h"

namespace solvarra {
namespace {

using Character = Paragraph::Character;

constexpr std::u32string_view kSigns = U"+-−×";
/// Between the digits of one number or count: "1,250", "2.058", "2 058", "05:00", "5/5".
constexpr std::u32string_view kNumberSeparators = U",.:/\u00A0\u202F\u066B\u066C";
constexpr std::u32string_view kOpeningBrackets = U"([（［";
constexpr std::u32string_view kClosingBrackets = U")]）］";

/// Signs that point, each beside the one that points the other way. Shaping turns brackets and "<" round where they
/// run right to left, but not these.
constexpr std::pair<char32_t, char32_t> kArrows[] = {
    {U'▶', U'◀'}, {U'▷', U'◁'}, {U'►', U'◄'}, {U'▸', U'◂'}, {U'▹', U'◃'},
    {U'→', U'←'}, {U'⇒', U'⇐'}, {U'⟶', U'⟵'}, {U'☞', U'☜'},
};

/// The sign pointing the other way; 0 if it is none of them.
char32_t TurnedArrow(char32_t code) {
    for (const auto& [right, left] : kArrows) {
        if (code == right) return left;
        if (code == left) return right;
    }
    return 0;
}

/// A space past either end.
char32_t CodeAt(std::span<const Character> characters, std::size_t i) {
    return i < characters.size() ? characters[i].code : U' ';
}

bool IsDigitAt(std::span<const Character> characters, std::size_t i) {
    return g_unichar_isdigit(CodeAt(characters, i));
}

/// Just past the number whose first digit is at `first`, with the separators between its digits and a percent sign.
std::size_t EndOfNumber(std::span<const Character> characters, std::size_t first) {
    std::size_t end = first + 1;
    while (IsDigitAt(characters, end) ||
           (IsOneOf(CodeAt(characters, end), kNumberSeparators) && IsDigitAt(characters, end + 1))) {
        ++end;
    }
    return CodeAt(characters, end) == '%' ? end + 1 : end;
}

bool IsRightToLeftScript(GUnicodeScript script) {
    return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
}

bool IsLetter(const Character& character) {
    return g_unichar_isalpha(character.code);
}

bool IsRightToLeftLetter(const Character& character) {
    return IsLetter(character) && IsRightToLeftScript(g_unichar_get_script(character.code));
}

/// In a right-to-left language one such letter is enough, since a sentence may begin with a name in Latin letters.
/// Elsewhere the first letter decides. Bare numbers always run left to right.
bool RunsRightToLeft(std::span<const Character> characters, const std::string& language) {
    const bool languageDoes = LanguageReadsRightToLeft(language);
    const auto decisive = std::ranges::find_if(characters, languageDoes ? IsRightToLeftLetter : IsLetter);
    return decisive != characters.end() && IsRightToLeftLetter(*decisive);
}

bool IsInvisible(char32_t code) {
    return g_unichar_isspace(code) || g_unichar_type(code) == G_UNICODE_FORMAT;
}

/// How many characters at the front want to share a face: a word in one script, or else a single sign.
std::size_t WordLength(std::span<const Character> characters) {
    const GUnicodeScript script = g_unichar_get_script(characters.front().code);
    const auto end = std::find_if_not(characters.begin() + 1, characters.end(), [script](const Character& next) {
        const GUnicodeScript its = g_unichar_get_script(next.code);
        return its == G_UNICODE_SCRIPT_INHERITED || (its == script && script != G_UNICODE_SCRIPT_COMMON);
    });
    return static_cast<std::size_t>(end - characters.begin());
}

/// Gives them all the first face that can draw them all, if there is one.
bool ShareFace(std::span<Character> characters, const Font& font, const FontBook& book) {
    for (const Face* face : font.faces) {
        const auto drawable = [&](const Character& one) {
            return IsInvisible(one.code) || book.HasInk(*face, one.code);
        };
        if (!std::ranges::all_of(characters, drawable)) continue;
        for (Character& character : characters) character.face = face;
        return true;
    }
    return false;
}

}  // namespace

bool LanguageReadsRightToLeft(const std::string& language) {
    return pango_language_matches(pango_language_from_string(language.c_str()), "ar;fa;he");
}

Paragraph::Paragraph(const TextRequest& request, const std::string& language, const FontBook& book) {
    for (const StyledCharacter& styled : ParseText(request.text, request.markup)) m_characters.push_back({styled});
    m_rightToLeft = RunsRightToLeft(m_characters, language);
    m_keepsShortWords = pango_language_matches(pango_language_from_string(language.c_str()), "ru;pl");
    if (m_rightToLeft) IsolateSignedNumbers();
    MirrorArrows();
    ChooseFaces(request.font ? *request.font : FontBook::DefaultFont(), book);

    for (Character& character : m_characters) {
        character.offset = static_cast<int>(m_text.size());
        AppendUtf8(m_text, character.code);
    }
}

const Paragraph::Character& Paragraph::At(int offset) const {
    return *std::prev(std::ranges::upper_bound(m_characters, offset, {}, &Character::offset));
}

std::vector<std::pair<int, int>> Paragraph::Unbreakable(std::span<const std::string> wholeWords) const {
    std::vector<std::pair<int, int>> spans;
    AddKoreanWords(spans);
    AddNumbers(spans);
    if (m_keepsShortWords) AddShortWords(spans);
    // Only the words that begin with a character's own bytes can begin there.
    for (const Character& character : m_characters) {
        const std::string_view rest = std::string_view(m_text).substr(static_cast<std::size_t>(character.offset));
        const std::string_view head =
            rest.substr(0, static_cast<std::size_t>(g_unichar_to_utf8(character.code, nullptr)));
        const auto headOf = [&head](const std::string& word) { return std::string_view(word).substr(0, head.size()); };
        for (auto word = std::ranges::lower_bound(wholeWords, head, {}, headOf);
             word != wholeWords.end() && headOf(*word) == head; ++word) {
            if (rest.starts_with(*word)) spans.emplace_back(character.offset, character.offset + std::ssize(*word));
        }
    }
    return spans;
}

void Paragraph::AddKoreanWords(std::vector<std::pair<int, int>>& spans) const {
    int start = 0;
    bool korean = false;
    for (const Character& character : m_characters) {
        if (g_unichar_isspace(character.code)) {
            if (std::exchange(korean, false)) spans.emplace_back(start, character.offset);
            start = character.offset + g_unichar_to_utf8(character.code, nullptr);
        }
        korean = korean || g_unichar_get_script(character.code) == G_UNICODE_SCRIPT_HANGUL;
    }
    if (korean) spans.emplace_back(start, static_cast<int>(m_text.size()));
}

void Paragraph::AddNumbers(std::vector<std::pair<int, int>>& spans) const {
    const std::span<const Character> characters = m_characters;
    const auto offsetOf = [&](std::size_t i) {
        return i < characters.size() ? characters[i].offset : static_cast<int>(m_text.size());
    };
    for (std::size_t first = 0; first < characters.size(); ++first) {
        if (!IsDigitAt(characters, first)) continue;
        std::size_t start = first;
        std::size_t end = EndOfNumber(characters, first);
        if (start > 0 && IsOneOf(CodeAt(characters, start - 1), kSigns)) --start;
        if (start > 0 && IsOneOf(CodeAt(characters, start - 1), kOpeningBrackets)) --start;
        if (IsOneOf(CodeAt(characters, end), kClosingBrackets)) ++end;
        if (end - start > 1) spans.emplace_back(offsetOf(start), offsetOf(end));
        first = end - 1;
    }
}

// "кот к беде", "idzie w las": the word of one letter goes to the next line with the word after it.
void Paragraph::AddShortWords(std::vector<std::pair<int, int>>& spans) const {
    const std::span<const Character> characters = m_characters;
    const auto offsetOf = [&](std::size_t i) {
        return i < characters.size() ? characters[i].offset : static_cast<int>(m_text.size());
    };
    for (std::size_t letter = 0; letter + 2 < characters.size(); ++letter) {
        const bool startsWord = letter == 0 || !g_unichar_isalnum(characters[letter - 1].code);
        const char32_t gap = characters[letter + 1].code;
        if (startsWord && g_unichar_isalpha(characters[letter].code) && gap != '\n' && g_unichar_isspace(gap) &&
            !g_unichar_isspace(characters[letter + 2].code)) {
            spans.emplace_back(offsetOf(letter), offsetOf(letter + 3));
        }
    }
}

// Left alone, the sign of "+5" would stand to the right of its number.
void Paragraph::IsolateSignedNumbers() {
    const auto codeAt = [this](std::size_t i) { return CodeAt(m_characters, i); };
    const auto insert = [this](std::size_t i, char32_t code) {
        m_characters.insert(m_characters.begin() + static_cast<std::ptrdiff_t>(i), Character{{code}});
    };
    for (std::size_t sign = 0; sign < m_characters.size(); ++sign) {
        const bool joinsWords = sign > 0 && g_unichar_isalnum(codeAt(sign - 1));
        if (!IsOneOf(codeAt(sign), kSigns) || !IsDigitAt(m_characters, sign + 1) || joinsWords) continue;
        const std::size_t end = EndOfNumber(m_characters, sign + 1);
        insert(end, kEndOfIsolate);
        insert(sign, kLeftToRightIsolate);
        sign = end + 1;
    }
}

// An arrow that stands among words written right to left points the way they read, whatever the paragraph's direction.
void Paragraph::MirrorArrows() {
    if (std::ranges::none_of(m_characters, [](const Character& one) { return TurnedArrow(one.code) != 0; })) return;
    std::string text;
    for (const Character& character : m_characters) AppendUtf8(text, character.code);
    PangoDirection direction = m_rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
    const Owned<guint8, g_free> levels(
        pango_log2vis_get_embedding_levels(text.c_str(), static_cast<int>(text.size()), &direction));
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        const char32_t turned = TurnedArrow(m_characters[i].code);
        if (turned != 0 && levels.get()[i] % 2 == 1) m_characters[i].code = turned;
    }
}

void Paragraph::ChooseFaces(const Font& font, const FontBook& book) {
    for (std::span<Character> rest = m_characters; !rest.empty();) {
        const std::span<Character> word = rest.first(WordLength(rest));
        rest = rest.subspan(word.size());
        if (ShareFace(word, font, book)) continue;
        for (Character& character : word) {
            if (ShareFace({&character, 1}, font, book)) continue;
            m_hasInk = false;
            character.code = kReplacementCharacter;
            character.face = font.faces.front();
            ShareFace({&character, 1}, font, book);
        }
    }
}

}  // namespace solvarra
