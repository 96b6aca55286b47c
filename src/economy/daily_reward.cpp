/*
 * Refills energy up to a cap once a waiting period has passed, judged by the time service and not
 * by the frame clock. The timer preference holds the state: empty before the first refill, a
 * standby word just after one, then the time of day at which the wait began, with its date under a
 * second key. CheckTime asks for the time and updateTime compares the answer with that stamp,
 * either refilling or setting up the progress bar. The bar runs down by frame time, and when it is
 * empty another check is started.
 */
#include "economy/daily_reward.h"

#include <algorithm>
#include <string>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "economy/time_manager.h"
#include "platform/core/world.h"
#include "platform/services/time_reply.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace sl {

namespace {
// Stored between a refill and the next answered check, which replaces it with a real stamp. If the
// game closes in between, the next start finds a non-empty timer and does not refill again.
constexpr std::string_view kStandby = "Standby";
}

// The period stays under 24 hours, and 0:00:00 is refused because the sum must be positive.
bool DailyReward::ValidPeriod(int h, int m, int s) {
  return h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59 && h + m + s > 0;
}

void DailyReward::Start() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  if (!ValidPeriod(hours, minutes, seconds)) {
    world().log("daily reward: no waiting period, the reward is off");
    enabled = false;
    return;
  }
  if (prefs->GetString(keys::kTimer).empty()) {
    enableButton();
  } else {
    disableButton();
    StartSequence(CheckTime());
  }
}

void DailyReward::Update() {
  if (showingEnergy_) ShowEnergy();  // the shop or a battle may change it
  if (!_timerIsReady) return;
  SetMaxEnergy();
  const auto* prefs = world().service<PrefsStore>();
  if (_timerComplete || !prefs || prefs->GetString(keys::kTimer).empty()) return;
  float period = float(_endTime.count());
  // The bar loses this frame's share of the period: with a period of 60 s, a 0.5 s frame takes
  // 1/120. A zero period empties it at once.
  _value -= period > 0 ? world().time().delta_time / period : 1.0f;
  Fill(_value);
  if (_value <= 0) {
    validateTime();
    // Keeps the following frames from starting a check each; _configTimerSettings clears it when a
    // new wait begins.
    _timerComplete = true;
  }
}

void DailyReward::Label(std::string_view text) {
  showingEnergy_ = false;
  WriteLabelText(world(), timeLabel, text);
}

void DailyReward::Fill(float value) {
  eng::GameObject* o = world().get(_progress);
  if (auto* image = o ? o->get<eng::Image>() : nullptr) image->fill_amount = std::clamp(value, 0.0f, 1.0f);
}

// Does more than light the button: it claims the reward at once through rewardClicked, so calling
// it is a refill.
void DailyReward::enableButton() {
  eng::GameObject* o = world().get(timerButton);
  if (auto* b = o ? o->get<eng::Button>() : nullptr) b->interactable = true;
  Label("CLAIM REWARD");
  rewardClicked();
}

void DailyReward::disableButton() {
  eng::GameObject* o = world().get(timerButton);
  if (auto* b = o ? o->get<eng::Button>() : nullptr) b->interactable = false;
  Label("NOT READY");
}

void DailyReward::rewardClicked() {
  claimReward(maxEnergy);
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetString(keys::kTimer, kStandby);
  StartSequence(CheckTime());
}

// Raises energy to `x` but never lowers it: with x = 24, a balance of 10 becomes 24 and one of 30
// stays.
void DailyReward::claimReward(int x) {
  auto* prefs = world().service<PrefsStore>();
  if (prefs && prefs->GetInt(keys::kEnergy) <= x) prefs->SetInt(keys::kEnergy, x);
}

eng::Sequence DailyReward::CheckTime() {
  disableButton();
  TimeManager* tm = TimeManager::sharedInstance;
  // The shared clock is asked only if it lives in this same world; 0 stands for no request.
  const std::uint64_t request = tm && &tm->world() == &world() ? tm->RequestTime() : 0;
  // No service, or none asked: nothing is being checked, so the panel shows the energy.
  if (request == 0) {
    ShowEnergy();
    co_return;
  }
  Label("Checking the time");
  eng::ObjectHandle clock = tm->object().handle();
  // The clock's object may go while the sequence waits, so it is looked up by handle each time
  // instead of keeping `tm`. A vanished clock also ends the wait.
  auto live = [this, clock]() -> TimeManager* {
    eng::GameObject* o = world().get(clock);
    return o ? o->get<TimeManager>() : nullptr;
  };
  co_await eng::WaitUntil([&] { return !live() || live()->Ended(request); });
  // A failed, late or garbled answer changes nothing: the next check is the next start.
  if (TimeManager* now = live(); now && now->Answered(request))
    updateTime();
  else
    ShowEnergy();
}

void DailyReward::ShowEnergy() {
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  const int energy = prefs->GetInt(keys::kEnergy);
  if (showingEnergy_ && energy == shownEnergy_) return;
  Label("Energy " + std::to_string(energy));
  // Set after Label, which clears this flag; the other order would stop Update from refreshing the
  // energy text.
  showingEnergy_ = true;
  shownEnergy_ = energy;
}

// Time and date are written together because updateTime compares the date first and the time only
// within the same day.
void DailyReward::Stamp() {
  auto* prefs = world().service<PrefsStore>();
  TimeManager* tm = TimeManager::sharedInstance;
  if (!prefs || !tm) return;
  prefs->SetString(keys::kTimer, tm->getCurrentTimeNow());
  prefs->SetInt(keys::kDate, tm->getCurrentDateNow());
}

void DailyReward::updateTime() {
  auto* prefs = world().service<PrefsStore>();
  TimeManager* tm = TimeManager::sharedInstance;
  if (!prefs || !tm) return;
  std::string_view stored = prefs->GetString(keys::kTimer);
  eng::TimeOfDay ignored;
  if (stored == kStandby || !eng::ParseTimeOfDay(stored, ignored)) {
    // Just refilled, or a stamp that cannot be read: stamp now, refill nothing.
    Stamp();
    _configTimerSettings();
    return;
  }
  int today = tm->getCurrentDateNow();
  int last = prefs->GetInt(keys::kDate);
  // Any later day refills, however few hours have passed: a stamp at 23:50 is due at 00:10.
  if (today > last) {
    enableButton();
  } else if (today == last) {
    _configTimerSettings();
  } else {
    // A stored day ahead of the service's (a clock once set forward) would lock
    // the reward until that day: count from now instead.
    Stamp();
    _configTimerSettings();
  }
}

void DailyReward::_configTimerSettings() {
  const auto* prefs = world().service<PrefsStore>();
  TimeManager* tm = TimeManager::sharedInstance;
  if (!prefs || !tm) return;
  eng::TimeOfDay start, now;
  if (!eng::ParseTimeOfDay(prefs->GetString(keys::kTimer), start) || !eng::ParseTimeOfDay(tm->getCurrentTimeNow(), now))
    return;
  _startTime = std::chrono::seconds(start.total());
  _endTime = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
  std::chrono::seconds elapsed(now.total() - start.total());
  // With a 4 h period, a stamp at 10:00 and an answer at 11:00, elapsed is 3600 s and 10800 of
  // 14400 s remain, so the bar starts at 0.75. A fresh stamp starts it full.
  _remainingTime = _endTime - elapsed;
  setProgressWhereWeLeftOff();
  if (elapsed >= _endTime) {
    _timerComplete = true;
    // This refill stores the standby word and starts another check, whose answer begins the next
    // wait.
    enableButton();
  } else {
    _timerComplete = false;
    disableButton();
    _timerIsReady = true;
  }
}

// May go below zero when the wait is long over; Fill clamps what is drawn.
void DailyReward::setProgressWhereWeLeftOff() {
  _value = _endTime.count() > 0 ? float(_remainingTime.count()) / float(_endTime.count()) : 0.0f;
  Fill(_value);
}

// An empty bar grants nothing by itself; the service's answer decides.
void DailyReward::validateTime() { StartSequence(CheckTime()); }

void DailyReward::SetMaxEnergy() {
  if (const auto* prefs = world().service<PrefsStore>()) maxEnergy = DailyRewardEnergyCap(*prefs);
}

}  // namespace sl
