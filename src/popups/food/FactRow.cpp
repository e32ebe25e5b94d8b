#include "popups/food/FactRow.h"

#include "engine/core/Utf16.h"
#include "engine/widgets/Label.h"
#include "framework/LocalizeManager.h"
#include "state/display/GameTexts.h"

namespace solvarra {

namespace {

/// Captions that would take 20 to 22 units with a spaced colon, " : ", just tip over the line.
constexpr int kSpacedColon = 3;
constexpr int kTightFrom = 20 - kSpacedColon;
constexpr int kTightTo = 22 - kSpacedColon;

}  // namespace

std::string FactRow::FieldLabel(std::string_view caption) {
    const int length = Utf16Length(caption);
    return GameTexts::GetFieldLabel(caption, length >= kTightFrom && length <= kTightTo);
}

void FactRow::Awake() {
    m_caption->SetText(FieldLabel(Localize(m_key)));
}

}  // namespace solvarra
