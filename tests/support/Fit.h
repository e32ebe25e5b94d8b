#pragma once

#include <string>
#include <string_view>

namespace solvarra {

class Label;

/// Why the label could not show its text as it stands on the screen now: because its box cannot hold the text, or only
/// with a folder or another name from outside cut in its middle, or because the letters spill out of the picture that
/// they are written on or reach into its rim. Empty if it can.
std::string Misfit(const Label& label);
/// The same for another text in that label, as it would stand at rest: at its own scale of 1, unturned. A label that is
/// popping or growing is fitted to its own text.
std::string MisfitAtRest(const Label& label, std::string_view text);
/// All that these look at but the text: the label's box, size, font size and place, and its picture's place.
std::string Placing(const Label& label);

}  // namespace solvarra
