#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// Numbers written and read by the command line and the store command, the same on
// every standard library (the browser's has no float from_chars or to_chars yet).

// The whole text as one number, read as std::from_chars reads it: decimal digits with
// an optional point and exponent, "inf", "infinity" or "nan", a leading '-' only; no
// '+', no spaces, no hex. None for anything else and for a number too large or too
// small to hold (which would read as infinity or as 0).
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The shortest text that reads back as exactly `value`, as std::to_chars writes it:
// fixed or scientific, whichever is shorter (fixed on a tie); a whole number in
// fixed form is written with all its digits.
std::string FloatText(float value);

}  // namespace sl
