/*
 * Compares the tower's health with the last reading; a drop that leaves it standing sounds the
 * horn and sets the deadline that times the bar's flash.
 */
#include "battle/tower_alarm.h"

#include <cmath>

#include "audio/game_clips.h"
#include "audio/play_effect.h"
#include "battle/gtower.h"
#include "platform/core/world.h"
#include "platform/ui/slider.h"

namespace sl {

namespace {
constexpr float kHornVolume = 0.5f;
constexpr double kBeatsPerSecond = 4;
}  // namespace

void TowerAlarm::Start() {
  if (const auto* bar = object().get<eng::Slider>()) normal_ = bar->fill;
}

void TowerAlarm::Update() {
  now_ = world().time().unscaled_time;
  const auto* tower = world().find_first<Gtower>();
  auto* bar = object().get<eng::Slider>();
  if (!tower || !bar) return;
  const float health = tower->GetHealth();
  // A blow while the tower stands: a fall is told by its own panel.
  if (lastHealth_ >= 0 && health < lastHealth_ && health > 0 && now_ - lastAlarm_ >= kGapSeconds) {
    lastAlarm_ = now_;
    flashUntil_ = now_ + kFlashSeconds;
    PlayEffect(world(), clip::kBattleHorn, kHornVolume);
  }
  // Stored even inside the gap, so a blow muted there raises no late alarm.
  lastHealth_ = health;
  // Time left runs down from 1.5 s: six beats of 0.25 s, each lit in its later half.
  const bool beat = flashing() && std::fmod((flashUntil_ - now_) * kBeatsPerSecond, 1.0) < 0.5;
  bar->fill = beat ? flash : normal_;
}

}  // namespace sl
