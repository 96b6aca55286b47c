#include "audio/sound_effects.h"

#include "audio/play_effect.h"

namespace sl {

void SoundEffects::Update() { play = SoundsOn(world()); }

// At the camera, through the world: a unit removed right after its death clip
// does not cut its own cry short.
void SoundEffects::DeathSound() {
  if (play) PlayAtCamera(world(), die, kUnitEffectVolume);
}

void SoundEffects::SwordSound() {
  if (play) PlayAtCamera(world(), stab, kUnitEffectVolume);
}

}  // namespace sl
