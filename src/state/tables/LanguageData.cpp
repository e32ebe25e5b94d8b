/*
 * Finds a language's name by its number, counted from 1, and answers an unknown one with a warning
 * and an empty text.
 */
#include "state/tables/LanguageData.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/LocalizeManager.h"

namespace solvarra {

LanguageData::LanguageData(eLanguageType type, std::vector<std::string> names)
    : m_type(type), m_languageList(std::move(names)) {}

std::string LanguageData::GetLanguageStr(eLanguageType language) const {
    const int number = ToInt(language);
    // Language 1 is entry 0.
    if (number >= 1 && number <= std::ssize(m_languageList)) return m_languageList[number - 1];
    Log::Warning("LanguageData::GetLanguageStr - Not exist language type : {0}", language);
    return {};
}

}  // namespace solvarra
