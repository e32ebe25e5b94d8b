#include "popups/food/FactRow.h"

#include "engine/core/Format.h"
#include "engine/core/Utf16.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"

namespace solvarra {

namespace {

constexpr int kTightFrom = 20;
constexpr int kTightTo = 22;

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
