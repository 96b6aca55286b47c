/*
 * Drives a cover through its animator: the kTransitioning flag asks for it, and its clips call the
 * operations that change the canvas order, load a scene and lower the flag. A menu sets next for
 * loadwhatsNext, while loadlevel uses the currentLevel that Update copies from the map. Awake
 * keeps one instance per class.
 */
#include "campaign/transition_core.h"

#include "base/tags.h"
#include "campaign/flagposition.h"
#include "campaign/transition_state.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace sl {

void TransitionCore::Awake() { Singel(); }

void TransitionCore::Singel() {
  // The first of its class lives for the whole run; copies placed in later scenes go.
  if (CountSameClass() < 2)
    world().set_persistent(object());
  else
    world().destroy(object());
}

void TransitionCore::Update() {
  eng::GameObject* music = world().find_with_tag(tags::kMusicPlayer);
  musicplayer = music ? music->handle() : eng::ObjectHandle{};
  if (auto* map = world().find_first<Flagposition>()) currentLevel = map->currentLevel;
  YieldToOtherCover();
}

void TransitionCore::YieldToOtherCover() {
  eng::Animator* mine = Controller();
  // Only an idle cover with its flag up can yield; one already playing goes on.
  if (!mine || Running() || !mine->GetBool(kTransitioning)) return;
  bool other_first = false;
  ForEachTransition(world(), [&](TransitionCore& t) {
    if (&t == this) return;
    eng::Animator* a = t.Controller();
    // Idle covers flagged together are settled by serial: of 3 and 7, it is 7 that yields.
    bool asked_earlier = a && a->GetBool(kTransitioning) && t.serial() < serial();
    if (t.Running() || asked_earlier) other_first = true;
  });
  if (other_first) mine->SetBool(kTransitioning, false);
}

bool TransitionCore::Running() const {
  eng::Animator* a = Controller();
  return a && a->current_state() != kIdleState;
}

eng::Animator* TransitionCore::Controller() const { return object().get<eng::Animator>(); }

void TransitionCore::Setbool() {
  if (eng::Animator* a = Controller()) a->SetBool(kTransitioning, false);
}

void TransitionCore::SetSecondbool() { Setbool(); }

void TransitionCore::loadlevel() {
  if (HonoursOutOfMap() && outOfMap) return;
  // The menu music stops before a battle.
  if (eng::GameObject* music = world().get(musicplayer)) music->SetActive(false);
  // Level 5 loads scene 4; Update sets currentLevel afresh while a Flagposition exists.
  currentLevel = currentLevel - 1;
  world().load_scene(currentLevel);
}

void TransitionCore::loadwhatsNext() { world().load_scene(next); }

void TransitionCore::SetNext(int nxt) { next = nxt; }

void TransitionCore::Updatecanvas() { SetCanvasOrder(50); }

void TransitionCore::UnUpdatecanvas() { SetCanvasOrder(-57); }

// A cover with no canvas above it keeps its order.
void TransitionCore::SetCanvasOrder(int order) {
  if (auto* c = object().get_in_parent<eng::Canvas>()) c->sorting_order = order;
}

}  // namespace sl
