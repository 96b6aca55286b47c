#include "audio/sound_effects.h"

#include "audio/play_effect.h"
#include "platform/core/object.h"

namespace sl {

// At the camera, through the world: a unit removed right after its death clip
// does not cut its own cry short.
void SoundEffects::DeathSound() {
  if (SoundsOn(world())) PlayAtCamera(world(), die, kUnitEffectVolume);
}

void SoundEffects::SwordSound() {
  if (SoundsOn(world())) PlayAtCamera(world(), stab, kUnitEffectVolume);
}

}  // namespace sl
