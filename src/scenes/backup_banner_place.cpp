/*
 * Each update measures the banner at its rest height against the power and legion buttons, then
 * shifts it below the lowest one it overlaps.
 */
#include "scenes/backup_banner_place.h"

#include <algorithm>
#include <optional>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "scenes/power_panel_layout.h"

namespace sl {

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  // Strict comparisons: rectangles that only share an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void BackupBannerPlace::Update() {
  eng::World& w = world();
  eng::GameObject* b = w.get(banner);
  auto* place = b ? b->get<eng::RectTransform>() : nullptr;
  if (!place) return;
  // Reset before measuring, or last frame's shift would feed into this one; the early return below
  // also leaves the banner here.
  place->position.y = skyY;
  const auto* layout = w.find_first<PowerButtonsLayout>();
  const std::optional<eng::Rect> at = eng::reference_rect(*b, w.viewport());
  if (!layout || !at) return;
  float below = -1;
  for (const auto* list : {&layout->powers, &layout->legions}) {
    for (eng::ObjectHandle h : *list) {
      const eng::GameObject* button = w.get(h);
      const std::optional<eng::Rect> r = button ? eng::reference_rect(*button, w.viewport()) : std::nullopt;
      if (r && Overlap(*r, *at)) below = std::max(below, r->y + r->h);
    }
  }
  // Still -1 when nothing overlapped. With the banner's top at 100, a button ending at 180 and gap
  // 12, it moves down 92, to 192.
  if (below >= 0) place->position.y = skyY + (below + gap - at->y);
}

}  // namespace sl
