/*
 * Visits the three cover classes in turn to tell whether one is busy, and starts the simple cover,
 * found by its tag.
 */
#include "campaign/transition_state.h"

#include "base/tags.h"
#include "campaign/sing.h"
#include "campaign/singelton.h"
#include "campaign/song.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"

namespace sl {

void ForEachTransition(const eng::World& world, const std::function<void(TransitionCore&)>& f) {
  world.for_each<Singelton>([&](Singelton& t) { f(t); });
  world.for_each<Sing>([&](Sing& t) { f(t); });
  world.for_each<Song>([&](Song& t) { f(t); });
}

bool TransitionRunning(const eng::World& world) {
  bool running = false;
  ForEachTransition(world, [&](TransitionCore& t) {
    if (t.Running()) running = true;
    // A cover counts as running once its flag is up, even before its animator leaves idle.
    if (eng::Animator* a = t.Controller(); a && a->GetBool(kTransitioning)) running = true;
  });
  return running;
}

void StartSimpleTransition(eng::World& world, int scene) {
  eng::GameObject* o = world.find_with_tag(tags::kSimpleTransition);
  if (!o) return;
  // The scene goes in before the flag, so the clip's loadwhatsNext finds the right number.
  if (auto* s = o->get<Singelton>()) s->next = scene;
  if (auto* a = o->get<eng::Animator>()) a->SetBool(kTransitioning, true);
}

}  // namespace sl
