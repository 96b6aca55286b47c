/*
 * Runs the grouped search pass and its plain counterpart in sl::one_by_one over the same random
 * bodies and requires identical results. Each round feeds one stage into the next: the scores pick
 * a winner, and the winner's distance and lane offset set the score bound for collecting
 * contenders. A second test pins down which index comes back when few or no scores are finite.
 */
#include "units/search_pass.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using sl::LaneWeight;

// Bodies on a coarse grid (so scores tie), some far, some on the searcher, a few
// with a NaN or an infinite coordinate; every count up to 13 so the tails past the
// last full group of four are covered.
TEST(SearchPass, FourAtATimeGivesTheOneAtATimeBits) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> grid(-8, 8), pick(0, 19);
  const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.0f, 1e30f};
  for (int round = 0; round < 400; ++round) {
    size_t n = size_t(round % 14);
    std::vector<float> xs(n), ys(n), zs(n);
    for (size_t i = 0; i < n; ++i) {
      xs[i] = 0.25f * float(grid(rng));
      ys[i] = 0.125f * float(grid(rng));
      zs[i] = pick(rng) < 3 ? 0.5f : 0.0f;
      int p = pick(rng);
      // One body in five gets an odd value: p of 0 or 2 puts NaN or -0.0 in y, 1 or 3 puts
      // infinity or 1e30 in x.
      if (p < 4) (p % 2 ? xs : ys)[i] = odd[size_t(p)];
    }
    eng::Vec3 from{0.25f * float(grid(rng)), 0.125f * float(grid(rng)), round % 5 == 0 ? 0.3f : 0.0f};
    sl::SearchPassIn in{xs.data(), ys.data(), zs.data(), n, from};
    for (LaneWeight w : {LaneWeight::Squared, LaneWeight::Linear, LaneWeight::Plain}) {
      std::vector<float> p1(n), d1(n), s1(n), p2(n), d2(n), s2(n);
      sl::ScoreEveryBody(w, in, p1.data(), d1.data(), s1.data());
      sl::one_by_one::ScoreEveryBody(w, in, p2.data(), d2.data(), s2.data());
      for (size_t i = 0; i < n; ++i) {
        // Bits are compared because == would fail on two equal NaNs and would let -0.0 pass for
        // 0.0.
        ASSERT_EQ(std::bit_cast<uint32_t>(p1[i]), std::bit_cast<uint32_t>(p2[i])) << round << " #" << i;
        ASSERT_EQ(std::bit_cast<uint32_t>(d1[i]), std::bit_cast<uint32_t>(d2[i])) << round << " #" << i;
        ASSERT_EQ(std::bit_cast<uint32_t>(s1[i]), std::bit_cast<uint32_t>(s2[i])) << round << " #" << i;
      }
      int winner = sl::one_by_one::FirstLowest(s2.data(), n);
      ASSERT_EQ(sl::FirstLowest(s1.data(), n), winner) << round;

      float near_sq = 0.25f * float(pick(rng));
      std::vector<int> a, b;
      sl::NoteNear(p1.data(), n, near_sq, a);
      sl::one_by_one::NoteNear(p2.data(), n, near_sq, b);
      ASSERT_EQ(a, b) << round;

      // With no winner (-1), as when n is 0, the index below would run past the arrays.
      if (winner < 0) continue;
      float reach = 0.05f * float(pick(rng));
      // Both versions get this same bound, so a difference in the lists comes from NoteContenders
      // itself.
      float high = sl::ScoreHigh(w, d2[size_t(winner)], from.y - ys[size_t(winner)], reach);
      a.clear();
      b.clear();
      sl::NoteContenders(w, in, d1.data(), reach, high, winner, a);
      sl::one_by_one::NoteContenders(w, in, d2.data(), reach, high, winner, b);
      ASSERT_EQ(a, b) << round;
    }
  }
}

TEST(SearchPass, NoScoreBelowInfinityFindsNone) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The last case puts its only finite score at index 4, just past the first full group of four.
  const std::vector<float> scores[] = {{}, {inf}, {nan, inf, nan, inf, nan}, {inf, inf, inf, inf, 3, inf}};
  const int expected[] = {-1, -1, -1, 4};
  for (size_t c = 0; c < std::size(scores); ++c) {
    EXPECT_EQ(sl::FirstLowest(scores[c].data(), scores[c].size()), expected[c]) << c;
    EXPECT_EQ(sl::one_by_one::FirstLowest(scores[c].data(), scores[c].size()), expected[c]) << c;
  }
}

}  // namespace
