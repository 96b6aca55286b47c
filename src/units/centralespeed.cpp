/*
 * Draws the random part of the speed in Awake and again every Update.
 */
#include "units/centralespeed.h"

#include "platform/core/world.h"

namespace sl {

void Centralespeed::Awake() { randomSpeed = world().random().range_float(0.1f, 0.3f); }

void Centralespeed::Update() { randomSpeed = world().random().range_float(0.1f, 0.3f); }

}  // namespace sl
