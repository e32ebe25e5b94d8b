#include "state/display/GameTexts.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "platform/Platform.h"
#include "popups/common/CommonPopup.h"

namespace solvarra {
namespace {

constexpr std::string_view kBodyColor = "<color=#323232>";
constexpr std::string_view kToHighlight = "</color><color=#DC6432>";
constexpr std::string_view kToBody = "</color><color=#323232>";
constexpr int kUsualMinFontSize = 20;

std::string ItemSpriteName(eFoodCategoryType category, std::string_view variant, int number) {
    const std::string group = GameTexts::GetFoodItemGroupSpriteName(category);
    return group.empty() ? std::string() : Format("{0}{1}{2:00}", group, variant, number);
}

/// Whether a text is written in forms, one for each gender or ending ("masculine: Редкий | feminine: Редкая") or for
/// each form of a number ("one: … | other: …"): a colon outside the placeholders, which may hold one of their own
/// ("{1:lower}", "{0:percent}").
bool IsWrittenInForms(std::string_view text) {
    int depth = 0;
    for (const char letter : text) {
        if (letter == '{') ++depth;
        if (letter == '}' && depth > 0) --depth;
        if (letter == ':' && depth == 0) return true;
    }
    return false;
}

/// The form of that name in a text written as "name: form | name: form".
std::optional<std::string> FormNamed(std::string_view forms, std::string_view name) {
    for (const std::string_view form : Split(forms, '|')) {
        const std::size_t colon = form.find(':');
        if (colon != std::string_view::npos && Trim(form.substr(0, colon)) == name) {
            return std::string(Trim(form.substr(colon + 1)));
        }
    }
    return std::nullopt;
}

/// The form of a text for a name of this gender or ending. The grade agrees with the name in some languages, and in
/// others the name changes before its grade, as the Persian ezafe does with the ending; those write one form for each
/// gender or ending their names have, and the others write the one text.
std::string FormFor(std::string_view key, std::string_view genderOrEnding) {
    const std::string forms = Localize(key);
    if (!IsWrittenInForms(forms)) return forms;
    if (std::optional<std::string> form = FormNamed(forms, genderOrEnding)) return *std::move(form);
    Log::Warning("GameTexts:: FormFor - no form of {0} for the gender or ending {1}", key, genderOrEnding);
    return {};
}

/// A plain item goes by its own name; the others join their highlighted grade to it as the language does.
std::string WithGrade(eFoodGradeType grade, const std::string& key) {
    const std::string name = Localize(key);
    if (grade <= eFoodGradeType::Normal) return name;
    const std::string genderOrEnding = Localize(key + "_GenderOrEnding");
    return Format(FormFor("FoodGradeType_WithName", genderOrEnding),
                  FormFor(Format("FoodGradeType_{0}", grade), genderOrEnding), name);
}

std::string_view FontPath(eLanguageType language) {
    switch (language) {
        case eLanguageType::English:
        case eLanguageType::Korean: return "Font/FontKorean";
        case eLanguageType::Japanese: return "Font/FontJapanese";
        default: return "Font/FontDefault";
    }
}

std::string_view MessageKey(eCallBackType code) {
    const bool onIPhone = Platform::Instance().Kind() == PlatformKind::IPhone;
    switch (code) {
        case eCallBackType::ConnectFail:
            return onIPhone ? "SystemMessage_AppStoreConnectionError" : "SystemMessage_GooglePlayConnectionError";
        case eCallBackType::NetworkFail: return "SystemMessage_NetworkConnectionIsUnstable";
        case eCallBackType::LoadDataNotExist:
            return onIPhone ? "SystemMessage_AppStoreLoadFromServerFail" : "SystemMessage_GooglePlayLoadFromServerFail";
        case eCallBackType::LoadDataFail: return "SystemMessage_LoadDataFail";
        case eCallBackType::ShowAdCancel: return "SystemMessage_ShowADCancel";
        case eCallBackType::ShowAdFail: return "SystemMessage_FailToGetAD";
        case eCallBackType::ShowAdTodayEnd: return "SystemMessage_ShowADTodayEnd";
        case eCallBackType::ShowAdAppTrackingFail: return "SystemMessage_AlertAppTrackingDesc";
        default: return {};
    }
}

}  // namespace

eFoodCategoryType GameTexts::ConvertItemTypeToFoodCategoryType(eFoodItemType type) {
    for (const eFoodCategoryType category : kMarketCategories) {
        // The two values that mark a category's ends belong to it.
        const ItemRange items = ItemsOf(category);
        if (ItemRange{items.first - 1, items.last + 1}.Contains(ToInt(type))) return category;
    }
    return eFoodCategoryType::None;
}

std::string GameTexts::GetFoodItemSpriteName(eFoodCategoryType category, int number) {
    return ItemSpriteName(category, "", number);
}

std::string GameTexts::GetFoodItemSpriteName(eFoodCategoryType category, eFoodItemType type) {
    return GetFoodItemSpriteName(category, ToInt(type));
}

std::string GameTexts::GetFoodItemWhiteSpriteName(eFoodCategoryType category, int number) {
    return ItemSpriteName(category, "White", number);
}

std::string GameTexts::GetFoodItemWhiteSpriteName(eFoodCategoryType category, eFoodItemType type) {
    return GetFoodItemWhiteSpriteName(category, ToInt(type));
}

std::string GameTexts::GetFoodItemGroupSpriteName(eFoodCategoryType category) {
    return category == eFoodCategoryType::Food || IsMarketCategory(category) ? std::string(EnumName(category))
                                                                             : std::string();
}

std::string GameTexts::GetFoodItemName(eFoodCategoryType category, eFoodItemType type, eFoodGradeType grade) {
    if (!IsMarketCategory(category)) return {};
    return WithGrade(grade, GetFoodItemSpriteName(category, type));
}

std::string GameTexts::GetFoodName(int foodIndex, eFoodGradeType grade) {
    return WithGrade(grade, GetFoodItemSpriteName(eFoodCategoryType::Food, foodIndex));
}

std::string GameTexts::GetFoodGradeName(eFoodGradeType grade) {
    return Localize(Format("FoodGradeType_{0}", grade));
}

std::string GameTexts::GetGoldAmount(int gold) {
    // Where the word for gold takes the form of the number, the text has a form for each: "one: {0} pièce d’or |
    // other: {0} pièces d’or". A form for one number alone may say it by the word: Arabic "two: قطعتان ذهبيتان".
    std::string pattern = Localize("GoldAmount");
    if (IsWrittenInForms(pattern)) {
        const PluralForm form = PluralFormOf(Resources::Instance().Text().Language(), gold);
        std::optional<std::string> written = FormNamed(pattern, PluralFormName(form));
        if (!written) written = FormNamed(pattern, PluralFormName(PluralForm::Other));
        if (!written) Log::Warning("GameTexts:: GetGoldAmount - no form of GoldAmount for {0}", gold);
        pattern = written.value_or("{0}");
    }
    return Format(pattern, Format("{0:n0}", gold));
}

std::string GameTexts::GetFieldLabel(std::string_view caption, bool isTight) {
    const std::string pattern = Localize("FieldLabel");
    // French sets its colon apart by a space that does not break.
    return Format(isTight ? ReplaceAll(ReplaceAll(pattern, " ", ""), "\u00A0", "") : pattern, caption);
}

std::string GameTexts::GetFoodEatSpeedName(eFoodEatSpeedType speed) {
    return Localize(Format("EatFoodSpeed_{0}", speed));
}

std::string GameTexts::ConvertTextToColor(std::string_view text) {
    std::string marked(text);
    if (marked.find("(((") != std::string::npos) {
        marked = ReplaceAll(ReplaceAll(marked, "(((", Format("({0}", kToHighlight)), ")))", Format("{0})", kToBody));
    }
    if (marked.find("((") != std::string::npos)
        marked = ReplaceAll(ReplaceAll(marked, "((", kToHighlight), "))", kToBody);
    return Format("{0}{1}</color>", kBodyColor, marked);
}

std::string GameTexts::ConvertIntToFormatNumber(int value) {
    if (value >= 1'000'000) return Format("{0}m", value / 1'000'000);
    if (value >= 1000) return Format("{0}k", value / 1000);
    return std::to_string(value);
}

const Font* GameTexts::GetFont() {
    const Font* font = Resources::Instance().FindFont(FontPath(LocalizeManager::Instance().textsLanguage()));
    if (!font) Log::Warning("GameManager:: GetFont - font is null.");
    return font;
}

void GameTexts::LocalizeText(Label* label, int minSize) {
    if (!label) return;
    const eLanguageType language = LocalizeManager::Instance().textsLanguage();
    const bool isDenseScript = language >= eLanguageType::Japanese && language <= eLanguageType::Thai;
    label->SetFont(GetFont());
    label->SetMinFontSize(isDenseScript ? minSize : kUsualMinFontSize);
}

bool GameTexts::CheckNetwork(bool isShowAlertPopup) {
    if (Platform::Instance().GetReachability() != Reachability::NotReachable) return true;
    if (isShowAlertPopup) ShowCallbackMessagePopup(eCallBackType::NetworkFail);
    return false;
}

void GameTexts::ShowCallbackMessagePopup(eCallBackType code) {
    if (const std::string_view key = MessageKey(code); !key.empty()) CommonPopup::Tell(Localize(key));
}

}  // namespace solvarra
