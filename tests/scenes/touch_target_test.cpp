// On a phone held sideways (844 x 390 CSS px at 3 pixels each) a fingertip's 44 px
// box around any control's centre reaches that control, on every screen and every
// panel over it, and on the map's level spots through the world's tap path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/storu_and_else.h"
#include "platform/ui/touch_reach.h"
#include "support/screen_panels.h"
#include "support/session_test.h"

namespace {

struct TouchTargets : sltest::SessionTest {
  TouchTargets() : SessionTest(5) {}

  void ExpectFingerWide() {
    for (const eng::ui::ShortReach& s : eng::ui::SmallTargets(*w)) ADD_FAILURE() << s.name << ": " << s.why;
  }
};

TEST_F(TouchTargets, EveryTargetOfEveryScreenAndPanelIsAFingerWideOnAPhone) {
  // 844 x 390 CSS px at 3 pixels each; and a smaller 16:9 phone, 667 x 375 at 2, where
  // the power buttons stand in rows.
  for (eng::Viewport phone : {eng::Viewport{2532, 1170, 3}, eng::Viewport{1334, 750, 2}}) {
    // The first battle too: its hints stand over the HUD.
    for (int scene : {0, 16, 14, 15, 1, 2, 13}) {
      SCOPED_TRACE(std::to_string(phone.width) + "x" + std::to_string(phone.height) + " scene " + std::to_string(scene));
      w->viewport() = phone;
      w->load_scene_now(scene);
      frames(3);
      if (auto* story = w->find_first<sl::StoruAndElse>()) story->DeactivateStoryChart();
      sltest::EachPanelOpen(*w, [this](int n) { frames(n); }, [this](const eng::GameObject*) { ExpectFingerWide(); });
    }
  }
}

}  // namespace
