#pragma once
#include "platform/audio/clip_plan.h"

// The game's short sounds, each made from a few oscillators, noise and filters;
// the longer jingles as plans of a step a note.
namespace sl::sounds {

using eng::synth::ClipPlan;
using eng::synth::Samples;

Samples sword_clash();
Samples bow_twang();
Samples arrow_hit();
Samples shield_block();
Samples unit_death();
Samples tower_hit();
Samples tower_fall();
Samples explosion();
Samples button_click();
Samples refused_buzz();  // a tap the game cannot honour
Samples coin();
Samples star();
Samples fireball_whoosh();
Samples dragon_roar(float base_hz, double seconds);
ClipPlan battle_horn();
ClipPlan win_fanfare();
ClipPlan loss_sting();

}  // namespace sl::sounds
