#include <gtest/gtest.h>

#include "camera/zoomed_out_view.h"

// At every shape from 4:3 to 21:9 the zoomed-out view spans the column to past the
// enemy front, and the lowest feet stand above the bottom buttons.
TEST(ZoomedOutView, FitsTheFieldAboveTheButtonsAtEveryShape) {
  sl::ZoomedOutFit fit;
  for (float aspect : {4.0f / 3.0f, 16.0f / 10.0f, 16.0f / 9.0f, 2560.0f / 1080.0f, 3.0f}) {
    SCOPED_TRACE(aspect);
    sl::ZoomedOutView v = sl::FitZoomedOutView(aspect, fit);
    float half_width = v.halfHeight * aspect;
    EXPECT_LE(v.centre.x - half_width, fit.left + 1e-4f);
    EXPECT_GE(v.centre.x + half_width, fit.right - 1e-4f);
    EXPECT_GE(v.halfHeight, fit.minHalfHeight);
    float bottom = v.centre.y - v.halfHeight;
    float buttons_top = bottom + 2 * v.halfHeight * fit.bottomShare;
    EXPECT_GT(fit.groundBottom, buttons_top);
    EXPECT_LT(fit.groundBottom - buttons_top, 0.5f);  // no wasted strip of dirt
  }
}

TEST(ZoomedOutView, ANarrowerWindowShowsMoreHeightNotLessField) {
  sl::ZoomedOutFit fit;
  EXPECT_GT(sl::FitZoomedOutView(4.0f / 3.0f, fit).halfHeight, sl::FitZoomedOutView(16.0f / 9.0f, fit).halfHeight);
  EXPECT_FLOAT_EQ(sl::FitZoomedOutView(0, fit).halfHeight, fit.minHalfHeight);
}
