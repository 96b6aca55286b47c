/*
 * Plays one-shot clips at the main camera's position. PlayEffect asks SoundsOn first, while
 * PlayAtCamera skips that check for callers that must be heard regardless.
 */
#include "audio/play_effect.h"

#include "audio/game_clips.h"

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace sl {

// Without a preferences store effects count as off.
bool SoundsOn(const eng::World& world) {
  const PrefsStore* prefs = world.service<PrefsStore>();
  return prefs && prefs->GetInt(keys::kSounds) == 0;
}

// With no main camera the clip still plays, at a default position.
void PlayAtCamera(eng::World& world, std::string_view clip, float volume) {
  eng::Camera* cam = eng::main_camera(world);
  eng::Vec3 at = cam ? cam->object().transform().position() : eng::Vec3{};
  eng::PlayClipAtPoint(world, clip, at, volume);
}

void PlayEffect(eng::World& world, std::string_view clip, float volume) {
  if (SoundsOn(world)) PlayAtCamera(world, clip, volume);
}

void PlayTowerHit(eng::World& world, double& last) {
  const double now = world.time().unscaled_time;
  // A negative `last` means no hit yet. Dropped hits leave `last` alone, so steady blows still
  // sound: after one at 10.0, a hit at 10.2 is dropped and one at 10.4 plays.
  if (last >= 0 && now - last < kTowerHitGap) return;
  last = now;
  PlayEffect(world, clip::kTowerHit, kUnitEffectVolume);
}

}  // namespace sl
