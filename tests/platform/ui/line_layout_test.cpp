/*
 * Checks that rows, columns and centred rows give the same positions when read by index and when
 * walked with next.
 */
#include <gtest/gtest.h>

#include "platform/ui/line_layout.h"

namespace {

using eng::LineLayout;
using eng::Vec2;

// A centred row starts at minus half its span: two items 400 apart begin at -200. The count sets
// only the start, so a third step still gives 600.
TEST(LineLayout, RowsAndColumnsStepFromTheFirstItem) {
  struct Case {
    const char* name;
    LineLayout line;
    Vec2 want[3];
  };
  const Case cases[] = {
      {"row", LineLayout::Row({24, -16}, 160), {{24, -16}, {184, -16}, {344, -16}}},
      {"row from the right", LineLayout::Row({-24, 20}, -130), {{-24, 20}, {-154, 20}, {-284, 20}}},
      {"column", LineLayout::Column({0, 190}, 150), {{0, 190}, {0, 340}, {0, 490}}},
      {"centred pair", LineLayout::CentredRow(2, 400, -40), {{-200, -40}, {200, -40}, {600, -40}}},
      {"centred three", LineLayout::CentredRow(3, 300), {{-300, 0}, {0, 0}, {300, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // next moves the layout on, so the walk uses a copy.
    LineLayout walk = c.line;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c.line[i], c.want[i]) << i;
      EXPECT_EQ(walk.next(), c.want[i]) << i;
    }
  }
}

}  // namespace
