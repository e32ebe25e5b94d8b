#include "framework/LocalizeManager.h"

#include <array>
#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Markup.h"
#include "engine/text/TextEngine.h"
#include "platform/Platform.h"

namespace solvarra {
namespace {

constexpr std::string_view kTablePath = "XML/Localization";
/// The game's own names that stand inside other texts, between " | ".
constexpr std::string_view kOwnNamesKey = "AppName_OwnNames";

/// Dishes, drinks, desserts and ingredients: "Food01", "FoodMaterial101", "Drink201", "Dessert301".
bool IsItemName(std::string_view key) {
    for (const std::string_view kind : {"FoodMaterial", "Food", "Drink", "Dessert"}) {
        if (!key.starts_with(kind)) continue;
        const std::string_view number = key.substr(kind.size());
        return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    }
    return false;
}

/// Characters of an outside text in a message, more than a message has room for: the layout shortens it further to fit.
constexpr std::size_t kLongestOutsideText = 160;

/// In the order of `eLanguageType`, from English on.
constexpr std::array<std::string_view, ToInt(eLanguageType::Count) - 1> kLanguageTags = {
    "en", "ko", "el",    "nl",    "nb", "da", "de", "ru", "ms",    "vi",    "sv", "es", "ar", "it",
    "id", "ja", "zh-CN", "zh-TW", "th", "tr", "fa", "pt", "pt-BR", "pt-PT", "pl", "fr", "he", "hi"};

}  // namespace

std::string_view LocalizeManager::LanguageTag(eLanguageType language) {
    const bool known = language > eLanguageType::None && language < eLanguageType::Count;
    return kLanguageTags[static_cast<std::size_t>(known ? language : eLanguageType::English) - 1];
}

LocalizeManager::~LocalizeManager() {
    SetNumberWriting({});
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
    m_textsLanguage = m_currLanguage;
    const std::string_view tag = LanguageTag(m_currLanguage);
    resources.Text().SetLanguage(tag);
    SetNumberWriting(NumberWritingOf(tag).value_or(NumberWriting{}));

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
    KeepNamesWhole();
}

// A line breaker that finds words by a dictionary breaks a name it has never seen, such as the market's in Thai.
void LocalizeManager::KeepNamesWhole() const {
    std::vector<std::string> names;
    if (const auto own = m_localizeList.find(kOwnNamesKey); own != m_localizeList.end()) {
        for (const std::string_view name : Split(own->second, '|')) names.emplace_back(Trim(name));
    }
    for (const auto& [key, text] : m_localizeList) {
        if (IsItemName(key)) names.push_back(text);
    }
    Resources::Instance().Text().SetNames(std::move(names));
}

std::string ToMessageText(OutsideText outside) {
    const std::string plain = PlainText(outside.text, kLongestOutsideText);
    // The texts' own highlight, "((words))", is kept off by a word joiner, which takes no room, between the brackets.
    std::string text;
    for (const char letter : plain) {
        if ((letter == '(' || letter == ')') && !text.empty() && text.back() == letter) text += "\u2060";
        text += letter;
    }
    return text;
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
