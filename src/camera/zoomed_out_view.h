#pragma once
#include "platform/core/math.h"

namespace sl {

// What the zoomed-out battle view must show at any window shape: the field from the
// deployment column to past the enemy front, with the ground where fighters stand above
// the buttons along the bottom of the screen.
struct ZoomedOutFit {
  float left = -12.8f, right = 8.0f;  // world x the view always spans
  float groundBottom = -5.8f;         // the lowest feet on the field
  float bottomShare = 0.18f;          // share of the screen's height the bottom buttons take
  float minHalfHeight = 5.0f;         // never closer than this on wide screens
};

struct ZoomedOutView {
  float halfHeight;
  eng::Vec2 centre;
};

// The half-height follows the aspect so the span fits; the centre keeps the ground band
// just above the bottom buttons.
ZoomedOutView FitZoomedOutView(float aspect, const ZoomedOutFit& fit);

}  // namespace sl
