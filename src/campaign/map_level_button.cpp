#include "campaign/map_level_button.h"

#include "audio/game_clips.h"
#include "audio/play_effect.h"
#include "base/refusal_shake.h"
#include "campaign/flagposition.h"
#include "campaign/levelmanager.h"
#include "platform/core/world.h"

namespace sl {

void MapLevelButton::OnTap() {
  auto* map = world().find_first<Flagposition>();
  int level = LevelOfName(object().name());
  if (!map || level < 1) return;
  if (auto* gate = object().get<Levelmanager>(); gate && !gate->unlocked) {
    ShakeRefused(world(), gate->redFilter);
    PlayEffect(world(), clip::kRefused, kUnitEffectVolume);
    return;
  }
  map->PlayButtonSound();
  // The map counts levels from 2: the flag's value is the chosen level + 1.
  map->SetCurrentLevel(level + 1);
}

}  // namespace sl
