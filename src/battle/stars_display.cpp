#include "battle/stars_display.h"

#include "base/hud_text.h"
#include "battle/battle_report.h"
#include "battle/star_rounding.h"
#include "platform/core/world.h"

namespace sl {

void StarsDisplay::SpendStars(float cost) {
  star -= cost;
  if (auto* report = BattleReport::Of(world())) report->CountStarsSpent(true, cost);
}

void StarsDisplay::Start() { starsText = object().handle(); }

void StarsDisplay::Update() {
  QuelBug();
  AddStar();
  stars = RoundStars(star);
  WriteLabelNumber(world(), starsText, stars);
}

void StarsDisplay::QuelBug() {
  float scale = world().time_scale();
  timeScale = scale > 0 ? scale : 1.0f;
}

void StarsDisplay::AddStar() {
  // Game frame time over the time scale is real time: 1.3 stars a second at any
  // speed-up, none while paused.
  if (star <= 6.0f) star += resourceSpeed * 1.3f * world().time().delta_time / timeScale;
}

}  // namespace sl
