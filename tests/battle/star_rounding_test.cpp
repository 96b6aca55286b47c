/*
 * Checks that halves round to the even neighbour (2.5 to 2, 3.5 to 4), that NaN gives 0 and that
 * huge values stop at the 16-bit limits.
 */
#include "battle/star_rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RoundStars, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float star;
    int shown;
  } cases[] = {{1.5f, 2},  {2.5f, 2},  {-0.5f, 0},  {0.5f, 0},      {3.5f, 4},     {-1.5f, -2},
               {2.49f, 2}, {2.51f, 3}, {6.02f, 6},  {-0.51f, -1},   {0.0f, 0},     {5.5f, 6},
               {NAN, 0},   {1e9f, 32767}, {-1e9f, -32768}};
  for (const Case& c : cases) EXPECT_EQ(sl::RoundStars(c.star), c.shown) << c.star;
}

}  // namespace
