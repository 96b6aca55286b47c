#include "battle/battle_panels.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace sl {

void ShowPanel(eng::World& world, eng::ObjectHandle panel) {
  if (auto* p = world.get(panel)) p->SetActive(true);
}

void HidePanel(eng::World& world, eng::ObjectHandle panel) {
  if (auto* p = world.get(panel)) p->SetActive(false);
}

void SilenceBattleMusic(eng::World& world) {
  if (auto* camera = eng::main_camera(world))
    if (auto* music = camera->object().get<eng::AudioSource>()) music->set_enabled(false);
}

}  // namespace sl
