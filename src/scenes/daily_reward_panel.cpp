#include "scenes/daily_reward_panel.h"

#include "economy/daily_reward.h"
#include "economy/time_manager.h"
#include "scenes/ui_build.h"

namespace sl {

void AddDailyRewardPanel(eng::World& w, eng::GameObject& column) {
  // One for the whole run; a second one made by a later visit goes at once.
  w.create("Time Manager").add<TimeManager>();

  // Left of the play button, with the main column it belongs to, and clear of the
  // tower that stands beside it from 16:9 on.
  eng::GameObject& panel = ui::Node(column, "daily reward", {0.5f, 0}, {300, 250}, {-440, 0});
  panel.add<eng::Panel>().border_scale = 0.7f;
  ui::Picture(panel, "daily reward icon", "ui/icons/energy.svg", {0, 0}, {64, 64}, {20, 24});
  eng::Label& title = ui::Text(panel, "daily reward title", "Daily energy", {0, 0}, {200, 64}, {84, 24}, 26, ui::kInk);
  title.align = eng::Align::Left;
  title.wrap = false;

  eng::GameObject& track = ui::Node(panel, "daily reward track", {0.5f, 0}, {260, 30}, {0, 100});
  track.add<eng::Image>("", eng::Color::rgb(0x3A2A1C));
  eng::GameObject& fill = ui::Node(track, "daily reward bar", {0.5f, 0.5f}, {252, 22});
  eng::Image& bar = fill.add<eng::Image>("", eng::Color::rgb(0x5FE1FF));
  bar.fill_amount = 1;

  eng::ObjectHandle panel_handle = panel.handle();
  eng::Button& claim = ui::TextButton(panel, "claim reward", "", {0.5f, 1}, {270, 90}, {0, -22}, [&w, panel_handle] {
    eng::GameObject* p = w.get(panel_handle);
    auto* r = p ? p->get<DailyReward>() : nullptr;
    eng::GameObject* b = p ? p->find_child("claim reward") : nullptr;
    auto* button = b ? b->get<eng::Button>() : nullptr;
    if (r && button && button->interactable) r->rewardClicked();
  });
  // Light: the button is dimmed while the reward waits, which is nearly always.
  eng::Label& label = ui::Text(claim.object(), "claim reward label", "", {0.5f, 0.5f}, {250, 80}, {0, 0}, 26, ui::kParchment);
  label.wrap = false;

  auto& reward = panel.add<DailyReward>();
  reward.maxEnergy = 32;
  reward.timeLabel = label.object().handle();
  reward.timerButton = claim.object().handle();
  reward._progress = fill.handle();
  reward.hours = kDailyRewardHours;
  reward.minutes = kDailyRewardMinutes;
  reward.seconds = kDailyRewardSeconds;
}

}  // namespace sl
