/*
 * Start finds the chart by tag; closing it resets the time scale to 1 and releases the waiting
 * dialogs.
 */
#include "campaign/storu_and_else.h"

#include "base/tags.h"
#include "campaign/panel_toggle.h"
#include "platform/core/world.h"

namespace sl {

void StoruAndElse::Start() {
  if (eng::GameObject* chart = world().find_with_tag(tags::kStoryChart)) storyChart = chart->handle();
}

void StoruAndElse::DeactivateStoryChart() {
  world().set_time_scale(1);
  SetShown(world(), storyChart, false);
  for (eng::ObjectHandle dialog : heldBack) SetShown(world(), dialog, true);
  // Emptied so that a second close shows none again.
  heldBack.clear();
}

}  // namespace sl
