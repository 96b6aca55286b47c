#pragma once
#include "platform/audio/synth.h"

// The looping pieces: eight bars each, rendered so the end runs into the start.
namespace sl::sounds {

using eng::synth::Samples;

Samples menu_music();    // calm, D minor
Samples map_music();     // light and walking, G major
Samples battle_music();  // driving, A minor, with drums

}  // namespace sl::sounds
