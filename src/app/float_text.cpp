/*
 * Reads floats and doubles from text strictly, and writes a float as the shortest text that reads
 * back the same. ShapeOf checks the whole spelling first, because strtod alone would also take
 * leading spaces, '+' and hex; Parse then converts and uses the shape to tell a written zero from
 * an underflow. FloatText goes the other way: Shortest finds the digits, and the rest compares the
 * lengths of the fixed and scientific forms.
 */
#include "app/float_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace sl {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `word` must be lower-case letters: 0x20 is the bit that turns 'N' into 'n'.
bool IsWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if ((text[i] | 0x20) != word[i]) return false;
  return true;
}

// Zero and Number are kept apart for Parse, which accepts a result of 0 only from text that spells
// 0.
enum class Shape { Invalid, Zero, Number, Special };

// What the text spells, checked whole; Number holds a digit other than 0.
Shape ShapeOf(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (IsWord(text, "inf") || IsWord(text, "infinity")) return Shape::Special;
  if (text.size() >= 3 && IsWord(text.substr(0, 3), "nan")) {
    std::string_view tail = text.substr(3);
    if (tail.empty()) return Shape::Special;
    if (tail.size() < 2 || tail.front() != '(' || tail.back() != ')') return Shape::Invalid;
    for (char c : tail.substr(1, tail.size() - 2))
      if (!IsDigit(c) && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && c != '_') return Shape::Invalid;
    return Shape::Special;
  }
  size_t i = 0;
  bool digits = false, nonzero = false;
  auto take_digits = [&] {
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      digits = true;
      nonzero = nonzero || text[i] != '0';
    }
  };
  take_digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    take_digits();
  }
  // "5." and ".5" pass, a lone "." does not.
  if (!digits) return Shape::Invalid;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t first = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // "1e" and "1e+" are refused here; strtod would read the 1 and stop.
    if (i == first) return Shape::Invalid;
  }
  return i == text.size() ? (nonzero ? Shape::Number : Shape::Zero) : Shape::Invalid;
}

// The C library rounds correctly on every platform the game builds for; the program
// never changes the locale, so the point is '.'.
template <class T, class Convert>
std::optional<T> Parse(std::string_view text, Convert convert) {
  const Shape shape = ShapeOf(text);
  if (shape == Shape::Invalid) return std::nullopt;
  // A string_view need not end in a null character, which the C functions rely on.
  const std::string terminated(text);
  char* end = nullptr;
  const T value = convert(terminated.c_str(), &end);
  if (end != terminated.c_str() + terminated.size()) return std::nullopt;
  // As a double, "1e400" gives infinity and "1e-400" gives 0, so both are refused, while "0e5" is
  // a real zero.
  if (shape == Shape::Number && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

bool ReadsBack(uint64_t digits, int exponent, float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits), exponent);
  return std::strtof(text, nullptr) == value;
}

struct Decimal {
  uint64_t digits;  // value = digits x 10^exponent
  int exponent;
};

// The fewest significant digits that read back as `value` (> 0, finite), nearest to it
// among those. With n digits only the nearest n-digit decimal and its neighbour on
// the value's other side can read back.
Decimal Shortest(float value) {
  // Ends by n = 9, since nine significant digits tell any two floats apart. 12.5 fails with one
  // and two digits; n = 3 prints "1.25e+01", so digits = 125 and exponent = 1 - 2 = -1.
  for (int n = 1;; ++n) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", n - 1, double(value));
    uint64_t digits = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
      if (*p != '.') digits = digits * 10 + uint64_t(*p - '0');
    const int exponent = std::atoi(p + 1) - (n - 1);
    if (std::strtof(text, nullptr) == value) return {digits, exponent};
    // The neighbour matters at powers of two: floats below lie closer together than those above,
    // so the nearest decimal can miss while a farther one above reads back.
    const uint64_t other = std::strtod(text, nullptr) < double(value) ? digits + 1 : digits - 1;
    if (ReadsBack(other, exponent, value)) return {other, exponent};
  }
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(text, [](const char* s, char** end) { return std::strtod(s, end); });
}

// Converts straight to float, so it rounds once and has float's range: "1e39" is a double but no
// float.
std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text, [](const char* s, char** end) { return std::strtof(s, end); });
}

std::string FloatText(float value) {
  // signbit also sees the sign of -0 and of a nan, which value < 0 would not.
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const float size = std::fabs(value);
  Decimal d = Shortest(size);
  // Trailing zeros would make both lengths below too long. digits cannot be 0, as it reads back as
  // a value above 0, so the loop ends.
  while (d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  const std::string digits = std::to_string(d.digits);
  const int n = int(digits.size());
  const int point = d.exponent + n - 1;  // the value is digits[0].digits[1..] x 10^point
  const int scientific_length = n + (n > 1 ? 1 : 0) + 2 + (std::abs(point) >= 100 ? 3 : 2);
  // 12.5 has n = 3 and point = 1: "12.5" takes 4 characters against 8 for "1.25e+01". 0.001 ties
  // at 5 and stays fixed; 0.0001 needs 6 against 5 and becomes "1e-04".
  const int fixed_length = point >= n - 1 ? point + 1 : point >= 0 ? n + 1 : n + 1 - point;
  if (fixed_length <= scientific_length) {
    if (point >= n - 1) {
      char whole[64];
      // Prints the exact value, not the short digits padded with zeros: 123456790528, where
      // Shortest gives only 12345679.
      std::snprintf(whole, sizeof whole, "%.0f", double(size));
      return sign + whole;
    }
    if (point >= 0) return sign + digits.substr(0, size_t(point) + 1) + "." + digits.substr(size_t(point) + 1);
    // 0.0125 has digits 125 and point = -2, so one zero goes in after the point.
    return sign + "0." + std::string(size_t(-point - 1), '0') + digits;
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", point < 0 ? '-' : '+', std::abs(point));
  return sign + digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + exponent;
}

}  // namespace sl
