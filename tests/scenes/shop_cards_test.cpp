// Every shop card shows the price its purchase takes: in a battle and on the map, each
// card's button is pressed with balances to spare and the coins or gems it took are
// held against the number on the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/ui/button.h"
#include "support/session_test.h"

namespace {

struct ShopCards : sltest::SessionTest {
  ShopCards() : SessionTest(2) {}

  void Plenty() {
    sl::PrefsStore& p = session.prefs();
    p.SetInt(sl::keys::kGems, 100000);
    p.SetInt(sl::keys::kCoins, 1000000);
    p.SetInt(sl::keys::kEnergy, 0);
    p.SetInt(sl::keys::kMaxEnergy, 24);
    p.SetInt(sl::keys::kFreeEnergy, 0);
    for (std::string_view item : {sl::keys::kDoubleTime, sl::keys::kDoubleResources, sl::keys::kSwordLegion,
                                  sl::keys::kMixteLegion, sl::keys::kBowsLegion, sl::keys::kShieldsLegion,
                                  sl::keys::kArrowRain})
      p.SetInt(item, 0);
  }
  // Gems when the card takes gems (a coin offer pays out coins), else coins.
  int Spent() {
    const sl::PrefsStore& p = session.prefs();
    const int gems = 100000 - p.GetInt(sl::keys::kGems);
    return gems > 0 ? gems : 1000000 - p.GetInt(sl::keys::kCoins);
  }
};

TEST_F(ShopCards, EveryCardShowsWhatItsPurchaseTakes) {
  for (int scene : {2, 16}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    session.prefs().SetString(sl::keys::kGameMode, "");
    w->load_scene_now(scene);
    frames(2);
    std::vector<eng::Button*> buttons;
    w->find_all(buttons, true);
    int priced = 0;
    for (eng::Button* b : buttons) {
      const std::string& name = b->object().name();
      if (name.size() < 4 || name.compare(name.size() - 4, 4, " buy") != 0 || b->text == "Watch") continue;
      SCOPED_TRACE(name);
      Plenty();
      frames(1);
      ASSERT_TRUE(b->on_click);
      b->on_click();
      frames(1);
      EXPECT_EQ(std::to_string(Spent()), b->text);
      ++priced;
    }
    EXPECT_GE(priced, scene == 2 ? 15 : 10);
  }
}

}  // namespace
