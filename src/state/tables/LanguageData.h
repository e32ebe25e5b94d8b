#pragma once

#include <string>
#include <vector>

namespace solvarra {

enum class eLanguageType;

/// The names of all languages, written in one of them.
class LanguageData {
public:
    /// `names` runs from English to Hindi.
    LanguageData(eLanguageType type, std::vector<std::string> names);

    eLanguageType type() const { return m_type; }
    std::string GetLanguageStr(eLanguageType language) const;

private:
    eLanguageType m_type;
    std::vector<std::string> m_languageList;
};

}  // namespace solvarra
