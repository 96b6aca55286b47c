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
  float right, top;
  // Reference x from the canvas's right edge of the right side of column `c` counted
  // from the right, and y of the top of row `r`.
  eng::Vec2 at(float canvas_width, int c, int r) const {
    return {right - canvas_width - kStep * float(c), top + kStep * float(r)};
  }
};

}  // namespace

PowerButtonsPlace PlacePowerButtons(const PowerButtonsSpace& space) {
  constexpr int kPowers = 3, kLegions = 4;
  const float right = std::min(space.towerLeft - kTowerGap, space.canvasWidth - kEdge);
  const float tall_left = right - kStep - kButton;
  const float tall_bottom = kTallTop + kStep * (kLegions - 1) + kButton + kOverhang;
  const bool tall = tall_left - kOverhang >= space.canvasWidth * 0.5f + kCentreHalfWidth + kTowerGap &&
                    tall_bottom <= space.groundTop;
  PowerButtonsPlace place;
  place.tall = tall;
  const Grid grid{right, tall ? kTallTop : kLowTop};
  for (int i = 0; i < kPowers; ++i)
    place.powers.push_back(tall ? grid.at(space.canvasWidth, 0, i) : grid.at(space.canvasWidth, kPowers - 1 - i, 0));
  for (int i = 0; i < kLegions; ++i)
    place.legions.push_back(tall ? grid.at(space.canvasWidth, 1, i) : grid.at(space.canvasWidth, kLegions - 1 - i, 1));
  return place;
}

void PowerButtonsLayout::Update() {
  const eng::Viewport& vp = world().viewport();
  const float aspect = vp.aspect();
  const float width = eng::kReferenceHeight * aspect;
  if (width == laidOutFor_) return;
  auto* zoom = world().get<ZommInAndOut>(camera);
  if (!zoom) return;
  ZoomedOutView view{ZommInAndOut::kZoomedOutHalfHeight, {zoom->zoomOutCoord.x, zoom->zoomOutCoord.y}};
  if (zoom->fitToWindow) view = FitZoomedOutView(aspect, zoom->fit);
  const float per_unit = eng::kReferenceHeight * 0.5f / view.halfHeight;
  const PowerButtonsSpace space{width, width * 0.5f + (towerLeftX - view.centre.x) * per_unit,
                                eng::kReferenceHeight * 0.5f - (groundTopY - view.centre.y) * per_unit};
  const PowerButtonsPlace place = PlacePowerButtons(space);
  auto put = [this](const std::vector<eng::ObjectHandle>& buttons, const std::vector<eng::Vec2>& at) {
    for (size_t i = 0; i < buttons.size() && i < at.size(); ++i)
      if (auto* rect = world().get<eng::RectTransform>(buttons[i])) rect->position = at[i];
  };
  put(powers, place.powers);
  put(legions, place.legions);
  laidOutFor_ = width;
}

}  // namespace sl
