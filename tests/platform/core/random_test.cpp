#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The first draws of a few seeds, as the desktop build has always made them: a change
// here plays every seeded battle differently.
TEST(Random, FirstDrawsOfAFewSeedsStayPut) {
  const struct {
    uint64_t seed;
    std::vector<int> digits;       // range_int(0, 10)
    std::vector<int> wide;         // range_int(-1000000, 1000001)
    std::vector<float> unit;       // draw_float(-0.5, 0.5)
    std::vector<uint32_t> steps;   // draw_int(0, 65536), behind range_float
  } cases[] = {
      {1, {1, 1, 4, 0, 3, 9}, {-732247, -727186, -97570, -957952},
       {-0.366123378f, -0.363592982f, -0.0487850904f, -0.478975773f}, {8773, 8939, 29571, 1377}},
      {42, {7, 6, 7, 1, 9, 0}, {510311, 278063, 504291, -727455},
       {0.255155504f, 0.13903141f, 0.252145171f, -0.363727331f}, {49490, 41880, 49293, 8930}},
      {20270104, {3, 5, 5, 6, 4, 4}, {-291503, 111626, 27703, 272975},
       {-0.145751238f, 0.0558131933f, 0.013851285f, 0.136487424f}, {23216, 36426, 33676, 41713}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    eng::Random random(c.seed);
    for (int want : c.digits) EXPECT_EQ(random.range_int(0, 10), want);
    random.reseed(c.seed);
    for (int want : c.wide) EXPECT_EQ(random.range_int(-1000000, 1000001), want);
    random.reseed(c.seed);
    for (float want : c.unit) EXPECT_EQ(eng::draw_float(random.engine(), -0.5f, 0.5f), want);
    random.reseed(c.seed);
    for (uint32_t want : c.steps) EXPECT_EQ(eng::draw_int<uint32_t>(random.engine(), 0, 65536), want);
    random.reseed(c.seed);
    EXPECT_EQ(random.range_float(0, 65536), float(c.steps[0]));  // k of 65536 steps
  }
}

TEST(Random, RangesKeepTheirEnds) {
  eng::Random random(5);
  bool low = false, high = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range_int(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
    low = low || v == -2;
    high = high || v == 2;
    const float f = eng::draw_float(random.engine(), 4, 5);
    ASSERT_GE(f, 4);
    ASSERT_LT(f, 5);
  }
  EXPECT_TRUE(low && high);
  EXPECT_EQ(random.range_int(7, 7), 7);  // empty: the low end, no draw
  EXPECT_EQ(random.range_int(7, 3), 7);
}

#if defined(__GLIBCXX__)
// The desktop's standard library is the reference: over many draws and all kinds of
// ranges the program's mappings give its distributions' values and use as many draws.
TEST(Random, DrawsAsTheDesktopsDistributionsDo) {
  std::mt19937_64 ours(99), theirs(99);
  const std::pair<int64_t, int64_t> int_ranges[] = {
      {0, 0}, {0, 1}, {0, 2}, {-5, 5}, {0, 19}, {0, 65536}, {1, 1000003}, {INT_MIN, INT_MAX}, {-1, INT_MAX}};
  for (auto [a, b] : int_ranges)
    for (int i = 0; i < 20000; ++i)
      ASSERT_EQ(eng::draw_int<int>(ours, int(a), int(b)), std::uniform_int_distribution<int>(int(a), int(b))(theirs))
          << a << ".." << b << " draw " << i;
  // Ranges just over half of 2^64 are turned down nearly half the time: the redraws count.
  const uint64_t wide_ranges[][2] = {{0, uint64_t(1) << 63}, {3, (uint64_t(1) << 63) + 12345}, {0, UINT64_MAX - 1}};
  for (const auto& r : wide_ranges)
    for (int i = 0; i < 20000; ++i)
      ASSERT_EQ(eng::draw_int<uint64_t>(ours, r[0], r[1]), std::uniform_int_distribution<uint64_t>(r[0], r[1])(theirs));
  const std::pair<float, float> float_ranges[] = {{0, 1}, {-0.5f, 0.5f}, {0, 1920}, {-3.4f, -1.2f}, {2, 2}, {5, -5}, {1e-30f, 1e30f}};
  for (auto [a, b] : float_ranges)
    for (int i = 0; i < 20000; ++i) {
      const float mine = eng::draw_float(ours, a, b), std_one = std::uniform_real_distribution<float>(a, b)(theirs);
      ASSERT_EQ(std::memcmp(&mine, &std_one, sizeof mine), 0) << a << ".." << b << " draw " << i;
    }
  EXPECT_EQ(ours(), theirs());
}

// A draw that rounds up to 2^64 is the one case of the scaling that is not plain
// arithmetic; an engine that hands out only such draws shows it. Stretched, the float
// below 1 may still round to the far end, as the library's does.
TEST(Random, ADrawThatRoundsUpToOneStaysBelowIt) {
  struct Highest {
    static constexpr uint64_t min() { return 0; }
    static constexpr uint64_t max() { return UINT64_MAX; }
    uint64_t operator()() { return UINT64_MAX - 5; }
  } highest;
  EXPECT_EQ(eng::draw_float(highest, 0, 1), 0x1.fffffep-1f);
  EXPECT_EQ(eng::draw_float(highest, 0, 1), std::uniform_real_distribution<float>(0, 1)(highest));
  EXPECT_EQ(eng::draw_float(highest, 10, 20), std::uniform_real_distribution<float>(10, 20)(highest));
}
#endif

}  // namespace
