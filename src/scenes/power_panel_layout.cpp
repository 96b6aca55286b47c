#include "scenes/power_panel_layout.h"

#include <algorithm>

#include "camera/zomm_in_and_out.h"
#include "camera/zoomed_out_view.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace sl {

namespace {

constexpr float kButton = 90;
constexpr float kStep = 104;
constexpr float kEdge = 24;       // from the screen's right edge
constexpr float kTowerGap = 16;   // clear of the tower's drawn edge
constexpr float kOverhang = 6;    // the badges and kind marks reach past a button
constexpr float kTallTop = 152;   // under the top buttons
// The HUD's centre pieces, top middle: the tower bars with their emblems, the clock and
// the first battle's hint line. The low rows stand under them.
constexpr float kCentreHalfWidth = 440;
constexpr float kLowTop = 372;

struct Grid {
  float right, top, step;
  // Reference x from the canvas's right edge of the right side of column `c` counted
  // from the right, and y of the top of row `r`.
  eng::Vec2 at(float canvas_width, int c, int r) const {
    return {right - canvas_width - step * float(c), top + step * float(r)};
  }
};

constexpr int kPowers = 3, kLegions = 4;

// Fits between the HUD's centre pieces and the tower, `columns` wide and `rows` down from
// under the top buttons.
bool FitsTall(const PowerButtonsSpace& space, float right, float step, float size, int columns, int rows) {
  const float left = right - step * float(columns - 1) - size;
  const float bottom = kTallTop + step * float(rows - 1) + size + kOverhang;
  return left - kOverhang >= space.canvasWidth * 0.5f + kCentreHalfWidth + kTowerGap && bottom <= space.groundTop;
}

}  // namespace

PowerButtonsPlace PlacePowerButtons(const PowerButtonsSpace& space) {
  // Centres a fingertip apart (and a hair more), so a finger always lands nearest its own.
  const float step = std::max(kStep, space.finger + 2);
  const float size = kButton + (step - kStep);
  const float right = std::min(space.towerLeft - kTowerGap, space.canvasWidth - kEdge);
  PowerButtonsPlace place;
  place.size = size;
  place.tall = FitsTall(space, right, step, size, 2, kLegions);
  place.packed = !place.tall && step > kStep && FitsTall(space, right, step, size, 3, kPowers);
  const bool tall = place.tall || place.packed;
  const Grid grid{right, tall ? kTallTop : kLowTop, step};
  const float w = space.canvasWidth;
  for (int i = 0; i < kPowers; ++i) place.powers.push_back(tall ? grid.at(w, 0, i) : grid.at(w, kPowers - 1 - i, 0));
  for (int i = 0; i < kLegions; ++i) {
    if (place.packed)
      place.legions.push_back(grid.at(w, 2 - i % 2, i / 2));
    else
      place.legions.push_back(place.tall ? grid.at(w, 1, i) : grid.at(w, kLegions - 1 - i, 1));
  }
  return place;
}

void PowerButtonsLayout::Update() {
  const eng::Viewport& vp = world().viewport();
  const float aspect = vp.aspect();
  const float width = eng::kReferenceHeight * aspect;
  const float finger = eng::finger_width(vp);
  if (width == laidOutFor_ && finger == fingerFor_) return;
  auto* zoom = world().get<ZommInAndOut>(camera);
  if (!zoom) return;
  ZoomedOutView view{ZommInAndOut::kZoomedOutHalfHeight, {zoom->zoomOutCoord.x, zoom->zoomOutCoord.y}};
  if (zoom->fitToWindow) view = FitZoomedOutView(aspect, zoom->fit);
  const float per_unit = eng::kReferenceHeight * 0.5f / view.halfHeight;
  const PowerButtonsSpace space{width, width * 0.5f + (towerLeftX - view.centre.x) * per_unit,
                                eng::kReferenceHeight * 0.5f - (groundTopY - view.centre.y) * per_unit, finger};
  const PowerButtonsPlace place = PlacePowerButtons(space);
  auto put = [this, &place](const std::vector<eng::ObjectHandle>& buttons, const std::vector<eng::Vec2>& at) {
    for (size_t i = 0; i < buttons.size() && i < at.size(); ++i) {
      if (auto* rect = world().get<eng::RectTransform>(buttons[i])) {
        rect->position = at[i];
        rect->size = {place.size, place.size};
      }
    }
  };
  put(powers, place.powers);
  put(legions, place.legions);
  laidOutFor_ = width;
  fingerFor_ = finger;
}

}  // namespace sl
