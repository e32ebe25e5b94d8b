#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/Singleton.h"

namespace solvarra {

NAMED_ENUM(eLanguageType, None, English, Korean, Greek, Dutch, Norwegian, Danish, German, Russian, Malay, Vietnamese,
           Swedish, Spanish, Arabic, Italian, Indonesian, Japanese, ChineseSimplified, ChineseTraditional, Thai,
           Turkish, Persian, Portuguese, PortugueseBrazil, PortuguesePortugal, Polish, French, Hebrew, Hindi, Count);

/// The current language and its texts. Loading them also sets how numbers are written.
class LocalizeManager : public Singleton<LocalizeManager> {
public:
    LocalizeManager() = default;
    /// Numbers group the English way again.
    ~LocalizeManager();

    eLanguageType currLanguage() const { return m_currLanguage; }
    /// The language of the texts that are loaded, in which the game speaks until they are loaded again; the current
    /// language before they first are.
    eLanguageType textsLanguage() const {
        return m_textsLanguage == eLanguageType::None ? m_currLanguage : m_textsLanguage;
    }
    /// The tag by which a language's rules of numbers and plural forms are found: "en", "pt-BR".
    static std::string_view LanguageTag(eLanguageType language);
    /// The device's language, if the game speaks it.
    void SetCurrLanguage();
    /// Anything that is not a language becomes English. The texts stay until they are cleared and loaded again.
    void SetCurrLanguage(eLanguageType language);

    void LoadLocalization();
    void Clear() { m_localizeList.clear(); }

    /// A key without a text is logged and gives an empty one.
    std::string Get(std::string_view key) const;
    bool CheckExist(std::string_view key) const { return m_localizeList.contains(key); }

private:
    void KeepNamesWhole() const;

    eLanguageType m_currLanguage = eLanguageType::English;
    eLanguageType m_textsLanguage = eLanguageType::None;
    std::map<std::string, std::string, std::less<>> m_localizeList;
};

/// Shorthand for `LocalizeManager::Get`.
inline std::string Localize(std::string_view key) {
    return LocalizeManager::Instance().Get(key);
}

/// A text that does not come from the game, such as a folder or a name that the system gives.
struct OutsideText {
    std::string_view text;
};

/// As it stands in a message: shown as it is, whatever markup or highlight it holds; shortened in its middle if it is
/// too long for a message; and left to right in every language.
std::string ToMessageText(OutsideText outside);

namespace detail {
inline std::string ToArgument(OutsideText outside) {
    return ToMessageText(outside);
}
template <class T>
const T& ToArgument(const T& value) {
    return value;
}
}  // namespace detail

/// The text of `key` with its placeholders filled, as `Format` fills them. Every message that names something from
/// outside the game takes it in here, as an `OutsideText`.
template <class... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments) {
    return Format(Localize(key), detail::ToArgument(arguments)...);
}

}  // namespace solvarra
