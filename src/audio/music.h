#pragma once
#include "platform/audio/clip_plan.h"

// The looping pieces: two strains of eight bars each, rendered so the end runs
// into the start. The menu player loops a piece through the time it gives it.
// Each is a plan of many short steps (a note each), so it can be made between frames.
namespace sl::sounds {

using eng::synth::ClipPlan;

ClipPlan menu_music();    // calm, D minor
ClipPlan map_music();     // light and walking, G major
ClipPlan battle_music();  // driving, A minor, with drums

}  // namespace sl::sounds
