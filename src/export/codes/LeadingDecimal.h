// Codes read counts and limits from their arguments as decimal integers that
// may be followed by anything; a text that does not begin with one leaves the
// code's default.
#pragma once

#include <optional>
#include <string>

// The decimal integer at the start of the text, blanks before it skipped and
// held within the int range; none when the text does not begin with one.
std::optional<int> LeadingDecimal(const std::string& text);
