#pragma once

namespace eng {

// Box2D reads the clock several times per island per step for a profile the
// game never reads; with every fighter its own island (they never touch) those
// reads were an eighth of a battle. This build supplies Box2D's timer itself, as
// a clock that does not tick. Called by the physics world so the linker keeps it.
void quiet_box2d_clock();

}  // namespace eng
