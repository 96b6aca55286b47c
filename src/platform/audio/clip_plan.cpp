/*
 * Runs a plan's steps in order over one shared buffer; take() moves that buffer out, so it comes
 * last.
 */
#include "platform/audio/clip_plan.h"

namespace eng::synth {

ClipPlan ClipPlan::whole(std::function<Samples()> make) {
  ClipPlan plan;
  plan.then([make = std::move(make)](Samples& out) { out = make(); });
  return plan;
}

void ClipPlan::advance() {
  if (!done()) steps_[next_++](samples_);
}

Samples ClipPlan::run() && {
  while (!done()) advance();
  return take();
}

}  // namespace eng::synth
