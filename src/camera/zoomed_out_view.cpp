/*
 * Derives the half-height from the field's width and the aspect, then the centre from that
 * half-height.
 */
#include "camera/zoomed_out_view.h"

#include <algorithm>

namespace sl {

ZoomedOutView FitZoomedOutView(float aspect, const ZoomedOutFit& fit) {
  constexpr float kMargin = 0.15f;  // a little grass under the lowest feet
  float half_width = (fit.right - fit.left) * 0.5f;
  float half_height = aspect > 0 ? std::max(fit.minHalfHeight, half_width / aspect) : fit.minHalfHeight;
  // At aspect 2 the defaults give half-height 5.2 and y -2.622, so the bottom 18% ends at -5.95.
  float y = fit.groundBottom - kMargin + half_height * (1.0f - 2.0f * fit.bottomShare);
  return {half_height, {(fit.left + fit.right) * 0.5f, y}};
}

}  // namespace sl
