#include "engine/text/TextEngine.h"

namespace solvarra {

struct Font {};

struct TextEngine::State {
    Font font;
    std::string language = "en";
};

TextEngine::TextEngine(const std::string&) : m_state(std::make_unique<State>()) {}
TextEngine::~TextEngine() = default;
const Font* TextEngine::FindFont(std::string_view) const {
    return &m_state->font;
}
void TextEngine::SetLanguage(std::string_view tag) {
    m_state->language = tag;
}
const std::string& TextEngine::Language() const {
    return m_state->language;
}
TextMetrics TextEngine::Measure(const TextRequest&) {
    return {};
}
TextPicture TextEngine::Draw(const TextRequest&, float) {
    return {};
}

}  // namespace solvarra
