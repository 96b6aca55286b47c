/*
 * Shows the health left in the two towers on two sliders. Start takes each tower's health as that
 * bar's maximum, and each Update reads the health again and shows the fraction. Handles are looked
 * up at every read, so no pointer is kept to a tower that may be removed.
 */
#include "battle/health_bar.h"

#include "battle/destroytower.h"
#include "battle/gtower.h"
#include "platform/core/world.h"
#include "platform/ui/slider.h"

namespace sl {

namespace {
template <class TowerBehaviour>
bool TowerHealth(const eng::World& w, eng::ObjectHandle h, float& out) {
  auto* o = w.get(h);
  auto* t = o ? o->get<TowerBehaviour>() : nullptr;
  if (!t) return false;
  out = t->GetHealth();
  return true;
}

void Show(const eng::World& w, eng::ObjectHandle slider, float value, float max) {
  auto* o = w.get(slider);
  auto* s = o ? o->get<eng::Slider>() : nullptr;
  // Clamped to the range 0 to 1: 30 of 40 gives 0.75, and a last blow that leaves -5 gives 0.
  if (s) s->value = max > 0 ? eng::clampf(value / max, 0, 1) : 0;
}
}  // namespace

void HealthBar::Start() {
  // A fallen tower keeps its bar empty; a bar never divides by nothing.
  float h = 0;
  // With no health above 0 to read, the maximum keeps its initial 1.
  if (TowerHealth<Gtower>(world(), tower, h) && h > 0) scrllMax_ = h;
  if (TowerHealth<Destroytower>(world(), btower, h) && h > 0) bscrllMax_ = h;
}

void HealthBar::Update() { ChangeHealth(); }

void HealthBar::ChangeHealth() {
  // A removed tower reads as empty.
  if (!TowerHealth<Gtower>(world(), tower, health)) health = 0;
  if (!TowerHealth<Destroytower>(world(), btower, bhealth)) bhealth = 0;
  Show(world(), scrll, health, scrllMax_);
  Show(world(), bscrll, bhealth, bscrllMax_);
}

}  // namespace sl
