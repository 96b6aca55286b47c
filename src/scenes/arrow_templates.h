#pragma once
#include "platform/core/world.h"
#include "scenes/unit_rig.h"

namespace sl {

// How one kind of arrow flies: launch speed, how far below its launch height it
// sticks, its share of gravity and its damage.
struct ArrowFlightSpec {
  float arrowSpeed;
  float freezY;
  float gravityScale;
  float dammage;
};

// A bowman's arrow: leaving 5.72° above the horizontal, it carries beyond the
// bowmen's range of 5 (about 5.9 to 6.4) before it sticks at its feet's height.
ArrowFlightSpec BowmanArrow(float dammage);
// A defensive archer's arrow: fast and flat, shot down from a tower at `launchY`,
// it sticks below the lowest lane.
ArrowFlightSpec DefensiveArrow(float launchY, float dammage);

// The arrow of a side (`Garrow` for the player, `Barrow` for the enemy): a swept
// dynamic body with a thin trigger that meets the other side's bodies and tower.
eng::Template ArrowTemplate(Side side, ArrowFlightSpec spec);

}  // namespace sl
