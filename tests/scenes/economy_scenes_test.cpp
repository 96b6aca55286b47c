// The real scenes: where the offer panels, their rewards and the map controller are.
#include <gtest/gtest.h>

#include "battle/scropts_manager.h"
#include "economy/add_manager.h"
#include "economy/clesan_map.h"
#include "economy/coins_iap.h"
#include "economy/energy_iap.h"
#include "economy/map_rewards.h"
#include "economy/offer_panels.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "support/session_test.h"

namespace {

struct Scenes : sltest::SessionTest {
  Scenes() : SessionTest(5) {}
  void load(int scene) {
    w->load_scene_now(scene);
    w->frame();
  }
  // A scene can hold several AddManagers; the one with storeadd set serves the offer panels.
  // Inactive objects are searched too, and null means that none has it.
  sl::AddManager* offerAdverts() const {
    std::vector<sl::AddManager*> all;
    w->find_all(all, true);
    for (auto* a : all)
      if (a->storeadd) return a;
    return nullptr;
  }
  // Calls the button's handler directly, without a pointer, so layout and anything covering the
  // button play no part. A failed ASSERT leaves just this helper, and the calling test goes on.
  void click(const char* name) {
    eng::GameObject* o = w->find_by_name(name);
    ASSERT_TRUE(o && o->alive()) << name;
    o->get<eng::Button>()->on_click();
  }
};

// A battle that found a ClesanMap would record no win.
TEST_F(Scenes, EveryBattleHasOffersButNoMapController) {
  for (int level = 1; level <= 13; ++level) {
    SCOPED_TRACE(level);
    load(level);
    EXPECT_EQ(w->find_first<sl::ClesanMap>(), nullptr);
    EXPECT_NE(w->find_with_tag("Coins"), nullptr);
    EXPECT_NE(w->find_with_tag("Energy"), nullptr);
    EXPECT_NE(w->find_with_tag("Gems"), nullptr);
    EXPECT_NE(w->find_first<sl::mapRewards>(), nullptr);
    // Rewards of the panels land through the match manager: +2 battle energy.
    sl::AddManager* a = offerAdverts();
    ASSERT_NE(a, nullptr);
    // In a battle the adverts' inMap is true while the match manager's is false, and in the menu
    // scenes the adverts' flag is false. The two flags do not mean the same thing, so do not align
    // them.
    EXPECT_TRUE(a->inMap);
    EXPECT_FALSE(a->uWon);
    EXPECT_FALSE(w->find_first<sl::ScroptsManager>()->inMap);
    EXPECT_TRUE(w->find_first<sl::CoinsIap>()->inGame);
    EXPECT_TRUE(w->find_first<sl::EnergyIap>()->inGame);
  }
}

TEST_F(Scenes, MenuScenesHaveTheMapControllerAndItsPanels) {
  for (int scene : {14, 15, 16}) {
    SCOPED_TRACE(scene);
    load(scene);
    auto* map = w->find_first<sl::ClesanMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->inMap);
    EXPECT_NE(w->get(map->Coins), nullptr);
    EXPECT_NE(w->get(map->energy), nullptr);
    EXPECT_NE(w->get(map->Gems), nullptr);
    sl::AddManager* a = offerAdverts();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->inMap);
    EXPECT_FALSE(w->find_first<sl::CoinsIap>()->inGame);
    map->OpenCoins();
    EXPECT_TRUE(sl::OfferPanelShown(*w, map->Coins));
    map->CloseCoins();
    EXPECT_FALSE(sl::OfferPanelShown(*w, map->Coins));
  }
  load(16);
  click("shop");
  // The scene change may take several frames, so up to 200 are allowed; the check after the loop
  // decides.
  for (int i = 0; i < 200 && w->active_scene() != 14; ++i) w->frame();
  EXPECT_EQ(w->active_scene(), 14);
}

TEST_F(Scenes, ABoostBoughtInThePanelItsButtonOpenedStartsAtOnce) {
  sl::PrefsStore& prefs = session.prefs();
  // Enough for one double speed at 350 coins (800 - 350 = 450), after which double income is out
  // of reach.
  prefs.SetInt("Coins", 800);
  load(1);
  for (int i = 0; i < 30; ++i) w->frame();
  // With no boost in stock the button opens the coin panel, and the panel remembers that this
  // button asked for it.
  click("double speed");
  w->frame();
  ASSERT_TRUE(sl::OfferPanelShown(*w, w->find_with_tag("Coins")->handle()));
  // The open panel holds the battle still; the purchase must both close it and go straight to
  // double speed.
  EXPECT_EQ(w->time_scale(), 0.0f);
  click("double speed buy");
  w->frame();
  EXPECT_FALSE(sl::OfferPanelShown(*w, w->find_with_tag("Coins")->handle()));
  EXPECT_EQ(w->time_scale(), 2.0f);
  EXPECT_EQ(prefs.GetInt("DoubleTime"), 0);  // the bought charge is spent
  EXPECT_EQ(prefs.GetInt("Coins"), 450);

  // Opened by another way, a boost bought goes to the stock.
  sl::ShowOfferPanel(*w, w->find_with_tag("Coins")->handle(), true);
  click("double income buy");
  EXPECT_EQ(prefs.GetInt("DoubleResources"), 0);  // 450 coins: not enough
  // 450 - 350 = 100, so this purchase succeeds. The boost stays in stock and the panel stays open,
  // because no boost button opened it.
  click("double speed buy");
  EXPECT_EQ(prefs.GetInt("DoubleTime"), 1);
  EXPECT_TRUE(sl::OfferPanelShown(*w, w->find_with_tag("Coins")->handle()));
}

}  // namespace

namespace {

// The menu shop marks the chosen item and dims Buy while it cannot be paid for.
TEST_F(Scenes, TheShopMarksTheChosenItemAndDimsWhatCannotBeBought) {
  load(14);
  session.prefs().SetInt("Gems", 0);
  click("Bow legion");
  w->frame();
  EXPECT_TRUE(w->find_by_name("Bow legion chosen"));
  EXPECT_FALSE(w->find_by_name("Sword legion chosen"));  // hidden, so not found by name
  auto* buy = w->find_by_name("buy item")->get<eng::Button>();
  EXPECT_TRUE(buy->dimmed);
  session.prefs().SetInt("Gems", 50);
  w->frame();
  EXPECT_FALSE(buy->dimmed);
}

}  // namespace
