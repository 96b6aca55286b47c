/*
 * Shows times as text on labels. Stored totals for the two game modes are read and written once at
 * start, while the battle label is rewritten on every update from the enemy clock's timer. Both
 * paths go through the same splitting of seconds into parts.
 */
#include "battle/span.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "battle/enemy_resource_systeme.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace sl {

namespace {

struct SpanParts {
  long long hours, minutes, seconds;
};

// Rounding to milliseconds comes before the cut to whole seconds: 3725.4 becomes 3725400 ms, then
// 3725 s, giving 1 h, 2 min, 5 s.
SpanParts Split(double seconds) {
  long long ms = std::llround(seconds * 1000.0);
  long long whole = ms / 1000;  // towards zero, like a time span's parts
  return {(whole / 3600) % 24, (whole / 60) % 60, whole % 60};
}

std::string TwoDigits(long long part) {
  char buf[32];
  // The sign is written apart because a width of two would count it: -5 gives "-05", not "-5".
  std::snprintf(buf, sizeof buf, part < 0 ? "-%02lld" : "%02lld", std::llabs(part));
  return buf;
}

}  // namespace

std::string FormatHoursMinutesSeconds(double seconds) {
  SpanParts p = Split(seconds);
  return TwoDigits(p.hours) + " : " + TwoDigits(p.minutes) + " : " + TwoDigits(p.seconds);
}

std::string FormatMinutesSeconds(double seconds) {
  SpanParts p = Split(seconds);
  return TwoDigits(p.minutes) + " : " + TwoDigits(p.seconds);
}

void Span::Start() {
  eng::World& w = world();
  if (w.find_first<EnemyResourceSysteme>() && object().get<eng::Label>()) txt = object().handle();
  if (const auto* prefs = w.service<PrefsStore>()) {
    timeSpent = prefs->GetFloat(KeyFor(keys::kTime, keys::kNormalMode));
    timeSpent2 = prefs->GetFloat(KeyFor(keys::kTime, keys::kInsaneMode));
  }
  if (w.get(text)) WriteLabelText(w, text, FormatHoursMinutesSeconds(timeSpent));
  if (w.get(text2)) WriteLabelText(w, text2, FormatHoursMinutesSeconds(timeSpent2));
}

void Span::Update() {
  eng::World& w = world();
  if (w.get(txt)) WriteLabelText(w, txt, FormatMinutesSeconds(seconds));
  // Read after the label is written, so the label shows the previous update's reading; without a
  // clock the last value stays.
  if (const auto* clock = w.find_first<EnemyResourceSysteme>()) seconds = clock->timer;
}

}  // namespace sl
