/*
 * Switches battle panels through handles looked up at each call, and passes the request to stop
 * the music to the audio code.
 */
#include "battle/battle_panels.h"

#include "audio/win_sound.h"
#include "platform/core/world.h"

namespace sl {

void ShowPanel(eng::World& world, eng::ObjectHandle panel) {
  if (auto* p = world.get(panel)) p->SetActive(true);
}

void HidePanel(eng::World& world, eng::ObjectHandle panel) {
  if (auto* p = world.get(panel)) p->SetActive(false);
}

void SilenceBattleMusic(eng::World& world) { StopBattleMusic(world); }

}  // namespace sl
