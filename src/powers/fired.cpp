#include "powers/fired.h"

#include <algorithm>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "battle/defender.h"
#include "platform/core/world.h"

namespace sl {

void Fired::on_active_changed(bool active) {
  if (!active) return;
  timer_pending_ = true;
  if (lit_before_) return;
  lit_before_ = true;
  // The normal mode's dragon level, whatever the mode.
  const auto* prefs = world().service<PrefsStore>();
  dag = std::clamp(prefs ? prefs->GetInt(keys::kDragonLevel) : 0, 0, kMaxDragonLevel) * 3 + 3;
  if (auto* health = object().get_in_parent<defender>()) health->DealDamage(float(dag));
}

void Fired::Update() {
  // The 2 s count from the first frame of each burn.
  if (timer_pending_) {
    timer_pending_ = false;
    StartSequence(Inactivate());
  }
  Damage();
}

void Fired::Damage() {
  if (auto* health = object().get_in_parent<defender>()) health->DealDamage(float(dag) * world().time().delta_time);
}

eng::Sequence Fired::Inactivate() {
  co_await eng::WaitForSecondsRealtime(kBurnSeconds);
  object().SetActive(false);
}

}  // namespace sl
