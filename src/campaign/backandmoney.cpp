/*
 * Start keeps the handle of the simple cover in both transistor and animator2, and leaves them
 * alone when no object has the tag. LoadMap works from the world and a scene index, not from these
 * handles.
 */
#include "campaign/backandmoney.h"

#include "base/scene_index.h"
#include "base/tags.h"
#include "campaign/button_sound.h"
#include "campaign/panel_toggle.h"
#include "campaign/transition_state.h"
#include "platform/core/world.h"

namespace sl {

void Backandmoney::Start() {
  if (eng::GameObject* simple = world().find_with_tag(tags::kSimpleTransition)) {
    transistor = simple->handle();
    animator2 = simple->handle();
  }
}

void Backandmoney::LoadMap() { StartSimpleTransition(world(), kMapScene); }
void Backandmoney::OpenCanvas(eng::ObjectHandle canvas) { SetShown(world(), canvas, true); }
void Backandmoney::PlayButtonSound() { PlayButtonClip(world(), button); }

}  // namespace sl
