/*
 * Plays a clip once the stored sound setting allows it, with a default position when there is no
 * main camera.
 */
#include "campaign/button_sound.h"

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace sl {

void PlayButtonClip(eng::World& world, const std::string& clip) {
  PrefsStore* prefs = world.service<PrefsStore>();
  // A non-zero kSounds means muted; without a PrefsStore the click is silent too.
  if (!prefs || prefs->GetInt(keys::kSounds) != 0 || clip.empty()) return;
  eng::Camera* cam = eng::main_camera(world);
  eng::Vec3 at = cam ? cam->object().transform().position() : eng::Vec3{};
  eng::PlayClipAtPoint(world, clip, at, 0.3f);
}

}  // namespace sl
