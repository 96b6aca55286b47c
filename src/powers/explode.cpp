/*
 * Start plays the clip at the main camera's position, or at the explosion's own without a camera;
 * an empty clip name plays nothing.
 */
#include "powers/explode.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace sl {

void Explode::Start() {
  eng::Vec3 at = transform().position();
  if (eng::Camera* camera = eng::main_camera(world())) at = camera->transform().position();
  if (!ac.empty()) eng::PlayClipAtPoint(world(), ac, at, kVolume);
}

void Explode::Destroy() { world().destroy(object()); }

}  // namespace sl
