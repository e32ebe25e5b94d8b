#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarra {

std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

/// The text with its first letter in lower case, in any script that has cases: "Beef" gives "beef", "Лук" "лук",
/// "IJsje" "ijsje".
std::string LowerFirstLetter(std::string_view text);

/// These take the whole text, less the blanks around it, or nothing. They do not depend on the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace solvarra
