#include "framework/LocalizeManager.h"

#include <array>
#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/text/TextEngine.h"
#include "platform/Platform.h"

namespace solvarra {
namespace {

constexpr std::string_view kTablePath = "XML/Localization";

/// In the order of `eLanguageType`, from English on.
constexpr std::array<std::string_view, ToInt(eLanguageType::Count) - 1> kLanguageTags = {
    "en", "ko", "el",    "nl",    "nb", "da", "de", "ru", "ms",    "vi",    "sv", "es", "ar", "it",
    "id", "ja", "zh-CN", "zh-TW", "th", "tr", "fa", "pt", "pt-BR", "pt-PT", "pl", "fr", "he", "hi"};

}  // namespace

LocalizeManager::~LocalizeManager() {
    SetDigitGrouping({});
}

void LocalizeManager::SetCurrLanguage() {
    const std::string system = Platform::Instance().SystemLanguage();
    m_currLanguage = eLanguageType::English;
    for (const eLanguageType language : EnumValues<eLanguageType>()) {
        if (system.starts_with(EnumName(language))) {
            m_currLanguage = language;
            return;
        }
    }
}

void LocalizeManager::SetCurrLanguage(eLanguageType language) {
    const bool known = language > eLanguageType::None && language < eLanguageType::Count;
    m_currLanguage = known ? language : eLanguageType::English;
}

void LocalizeManager::LoadLocalization() {
    Resources& resources = Resources::Instance();
    const std::string_view tag = kLanguageTags[static_cast<std::size_t>(m_currLanguage) - 1];
    resources.Text().SetLanguage(tag);
    SetDigitGrouping(DigitGroupingOf(tag).value_or(DigitGrouping{}));

    std::optional<std::string> table = resources.LoadText(kTablePath);
    pugi::xml_document document;
    if (!table || !document.load_buffer_inplace(table->data(), table->size())) {
        Log::Warning("LocalizeManager:: LoadLocalization - textAsset is null. path : {0}", kTablePath);
        return;
    }

    const std::string column(EnumName(m_currLanguage));
    for (const pugi::xml_node row : document.child("Localizations").children("Localization")) {
        const char* key = row.child_value("Key");
        const pugi::xml_node cell = row.child(column.c_str());
        if (CheckExist(key)) {
            Log::Warning("LocalizeManager:: LoadLocalization - key is Already containsKey. key: {0}", key);
        } else if (!cell) {
            Log::Warning("LocalizeManager:: LoadLocalization - key is NOT Contains. key: {0}", column);
        } else if (cell.text().empty()) {
            Log::Warning("LocalizeManager:: LoadLocalization - InnerText is null or Empty.");
        } else {
            m_localizeList.emplace(key, cell.child_value());
        }
    }
}

std::string LocalizeManager::Get(std::string_view key) const {
    if (const auto found = m_localizeList.find(key); found != m_localizeList.end()) return found->second;
    if (key.empty()) {
        Log::Warning("LocalizeManager:: Get - key is null or Empty.");
    } else {
        Log::Warning("LocalizeManager:: Get - key is NOT Contains. key: {0}", key);
    }
    return {};
}

}  // namespace solvarra
