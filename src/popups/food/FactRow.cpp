#include "popups/food/FactRow.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"

namespace solvarra {

namespace {

constexpr int kTightFrom = 20;
constexpr int kTightTo = 22;

int Utf16Length(std::string_view utf8) {
    int length = 0;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool continues = (byte & 0xC0U) == 0x80U;
        const bool needsPair = byte >= 0xF0U;
        if (!continues) length += needsPair ? 2 : 1;
    }
    return length;
}

}  // namespace

std::string FactRow::FieldLabel(std::string_view caption) {
    const std::string spaced = Format("{0} : ", caption);
    const int length = Utf16Length(spaced);
    return length >= kTightFrom && length <= kTightTo ? Format("{0}:", caption) : spaced;
}

void FactRow::Awake() {
    m_caption->SetText(FieldLabel(Localize(m_key)));
}

}  // namespace solvarra
