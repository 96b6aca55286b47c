#pragma once
#include "platform/audio/synth.h"

// The looping pieces: two strains of eight bars each, rendered so the end runs
// into the start. The menu player loops a piece through the time it gives it.
namespace sl::sounds {

using eng::synth::Samples;

Samples menu_music();    // calm, D minor
Samples map_music();     // light and walking, G major
Samples battle_music();  // driving, A minor, with drums

}  // namespace sl::sounds
