/*
 * Checks the conversion between floating-point numbers and text in two ways. Hand-written tables
 * pin down the format, the refusals and the rounding at the limits of float. Where the standard
 * library offers floating-point charconv, two sweeps then compare against it, one over many floats
 * and one over many texts. The sweeps compare parsed results bit by bit and report at most ten
 * text mismatches or misread texts each, while counting the rest.
 */
#include "app/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Copying the bytes avoids reading an integer through a float pointer, which the aliasing rules
// forbid. Bits of 1 give the smallest positive float, and 0x00800000 the smallest normal one.
float FromBits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Plain form wins a tie: 0.001 and 1e-03 both take five characters, so 0.001 is written, while
// 0.0001 takes six against five for 1e-04.
TEST(FloatText, WritesTheShortestTextInTheShorterForm) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.2f, "1.2"},          {0.1f, "0.1"},           {100, "100"},
      {1e5f, "1e+05"},        {0.001f, "0.001"},       {0.0001f, "1e-04"},
      {1.5e-5f, "1.5e-05"},   {123456792.f, "123456792"}, {1e10f, "1e+10"},
      {-0.f, "-0"},           {0, "0"},                {-2.5f, "-2.5"},
      {inf, "inf"},           {-inf, "-inf"},          {std::nanf(""), "nan"},
      {3.4028235e38f, "3.4028235e+38"}, {FromBits(1), "1e-45"}, {FromBits(0x00800000), "1.1754944e-38"},
  };
  for (const auto& c : cases) EXPECT_EQ(sl::FloatText(c.value), c.text) << c.text;
}

// "Whole" means that the entire text must be a number, so a leading space or a trailing character
// refuses it. A zero stays 0 under a huge exponent, but 1e400 and 1e-400 fall outside double's
// range and give no value.
TEST(FloatText, ReadsWholeNumbersOnly) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},   {"-0.25", -0.25}, {"1.", 1.0},     {".5", 0.5},      {"1e3", 1000.0}, {"1E+3", 1000.0},
      {"2e-1", 0.2},  {"00001", 1.0},   {"0e999", 0.0},  {"", std::nullopt}, {".", std::nullopt},
      {"+1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1e", std::nullopt},
      {"1e+", std::nullopt}, {"0x10", std::nullopt}, {"1e400", std::nullopt}, {"1e-400", std::nullopt},
      {"--1", std::nullopt}, {"nan(", std::nullopt}, {"infin", std::nullopt}, {"1,5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sl::ParseDouble(c.text), c.value) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(*sl::ParseDouble("-Infinity")));
  EXPECT_TRUE(std::isnan(*sl::ParseFloat("nan(abc_1)")));
  EXPECT_EQ(sl::ParseFloat("3.4028235e38"), 3.4028235e38f);
  EXPECT_EQ(sl::ParseFloat("3.4028236e38"), std::nullopt);  // past the largest float
  // The smallest float is about 1.401e-45, so the dividing line is half of that, about 7.006e-46.
  EXPECT_EQ(sl::ParseFloat("7.1e-46"), FromBits(1));         // rounds up to the smallest
  EXPECT_EQ(sl::ParseFloat("7e-46"), std::nullopt);          // rounds to 0
}

#if defined(__cpp_lib_to_chars)
// The desktop's standard library is the reference: the store's texts and the command
// line must read and write exactly as they did through std::from_chars and to_chars.

template <class T>
std::optional<T> StdParse(const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use and still succeeds, so the end must be
  // checked to refuse "1x".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
bool SameBits(std::optional<T> a, std::optional<T> b) {
  // Two empty results match. Values are compared as bytes because == would treat -0 and 0 as equal
  // and a NaN as unequal to itself.
  return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(T)) == 0);
}

TEST(FloatText, WritesAsTheStandardLibraryDoesOverManyFloats) {
  std::vector<float> values;
  // The 64-bit counter lets the loop end, where a 32-bit one would wrap. A step of 65536 would
  // keep the low sixteen bits at 0; 65521 varies them.
  for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 65521) values.push_back(FromBits(uint32_t(bits)));
  for (uint32_t exponent = 0; exponent < 256; ++exponent)  // both sides of every power of two
    for (uint32_t mantissa : {0u, 1u, 2u, 0x3fffffu, 0x400000u, 0x7ffffeu, 0x7fffffu})
      values.push_back(FromBits(exponent << 23 | mantissa));
  for (int i = 0; i <= 20000; ++i) values.push_back(float(i) / 8);
  for (float p = 1e-45f; std::isfinite(p); p *= 10)  // around powers of ten
    for (float f : {std::nextafter(p, 0.f), p, std::nextafter(p, std::numeric_limits<float>::infinity())}) values.push_back(f);

  int mismatches = 0;
  for (float f : values) {
    char text[64];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    const std::string want(text, std::to_chars(text, text + sizeof text, f).ptr);
    const std::string got = sl::FloatText(f);
    if (got != want && ++mismatches <= 10) ADD_FAILURE() << "wrote " << got << ", the library " << want;
    if (!std::isnan(f) && !SameBits(sl::ParseFloat(got), StdParse<float>(want)))
      ADD_FAILURE() << got << " reads back differently";
  }
  EXPECT_EQ(mismatches, 0) << "of " << values.size();
}

TEST(FloatText, ReadsAsTheStandardLibraryDoesOverManyTexts) {
  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  const std::string alphabet = "0123456789.eE+-";
  int mismatches = 0;
  for (int i = 0; i < 40000; ++i) {
    std::string text;
    if (i % 2) {  // well-formed numbers of every size
      if (rng() % 4 == 0) text += '-';
      text += std::to_string(rng() % 100000);
      if (rng() % 2) text += "." + std::to_string(rng());
      // Exponents run from -350 to 349, which reaches past both ends of double's range as well as
      // float's.
      text += "e" + std::to_string(int(rng() % 700) - 350);
    } else {  // anything made of a number's characters
      for (size_t n = 1 + rng() % 8; n > 0; --n) text += alphabet[rng() % alphabet.size()];
    }
    const bool same = SameBits(sl::ParseDouble(text), StdParse<double>(text)) &&
                      SameBits(sl::ParseFloat(text), StdParse<float>(text));
    if (!same && ++mismatches <= 10) ADD_FAILURE() << "reads \"" << text << "\" differently";
  }
  EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace
