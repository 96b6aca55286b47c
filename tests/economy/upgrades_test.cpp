/*
 * Drives the upgrade window through its real components, which all sit on one controller object,
 * and reads the result from labels, figures and the prefs store. SwitchElement() selects a kind
 * from 0 to 4, the next frame brings labels and figures up to date, and Upgrade() trades one point
 * and some coins for a level. Levels, coins and points live in prefs, so a test sets them there
 * before it selects or upgrades. The display needs a frame before it is read, whereas Upgrade()
 * must be right without one.
 */
#include "battle/battle_fixture.h"
#include "economy/avata_switch.h"
#include "economy/changetext.h"
#include "economy/clesan_map.h"
#include "economy/switch.h"
#include "economy/switchprices.h"
#include "economy/upgradesysteme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace {

// The upgrade window: selection, price label, stats labels, figures and the coin panel.
struct Upgrades : sltest::BattleWorld {
  sl::Upgradesysteme* up = nullptr;
  sl::Changetext* stats = nullptr;
  sl::Switch* figures = nullptr;
  eng::GameObject* price = nullptr;
  eng::GameObject* coinPanel = nullptr;

  Upgrades() {
    price = &w.create("price");
    price->add<eng::Label>("");
    eng::GameObject& c = w.create("controller");
    up = &c.add<sl::Upgradesysteme>();
    up->txt = price->handle();
    // Both components hold the same label, so a price shown there is the one the player sees for
    // the selected kind.
    c.add<sl::Switchprices>().txt = price->handle();
    stats = &c.add<sl::Changetext>();
    // These six describe the selected kind: two captions, two values and two gains. The ten in the
    // next loop are a table of all five kinds, two values each.
    for (int i = 0; i < 6; ++i) stats->txts.push_back(label("stat"));
    for (int i = 0; i < 10; ++i) stats->texts.push_back(label("table"));
    figures = &c.add<sl::Switch>();
    // One figure for each level from 0 to 4; the index is the level.
    for (int i = 0; i < 5; ++i) figures->dragons.push_back(w.create("dragon figure").handle());
    coinPanel = &w.create("coin panel");
    coinPanel->add<eng::Canvas>();
    coinPanel->SetActive(false);
    c.add<sl::ClesanMap>().Coins = coinPanel->handle();
    frames(1);
  }
  eng::ObjectHandle label(const char* name) {
    eng::GameObject& o = w.create(name);
    o.add<eng::Label>("");
    return o.handle();
  }
  std::string text(eng::ObjectHandle h) const { return w.get(h)->get<eng::Label>()->text; }
  std::string shownPrice() const { return price->get<eng::Label>()->text; }
};

TEST_F(Upgrades, PriceByKindAndLevelAndMax) {
  // The prices fit a base times level + 1: the swordsman's 250 is 1000 at level 3. From level 4
  // the label reads Max, and a level below 0 is priced as 0, so the shieldman at -3 shows 450.
  struct Case {
    int kind, level;
    const char* shown;
  } cases[] = {{0, 0, "250"}, {0, 3, "1000"}, {1, 2, "1200"}, {2, 1, "900"}, {3, 3, "2400"},
               {4, 0, "550"}, {4, 4, "Max"},  {1, 9, "Max"},  {2, -3, "450"}};
  // The order has to match the selector numbers, since the kind picks both the key and the
  // element.
  const char* prefixes[] = {"swordmanLevel", "bowmanLevel", "shieldmanLevel", "avatarLevel", "dragonLevel"};
  for (const Case& c : cases) {
    prefs.SetInt(prefixes[c.kind], c.level);
    up->SwitchElement(c.kind);
    frames(1);
    EXPECT_EQ(shownPrice(), c.shown) << c.kind << " at " << c.level;
  }
}

TEST_F(Upgrades, UpgradePaysOnePointAndTheExactPrice) {
  // The rows also fix the order of the checks. A full level or a missing point ends the call
  // before coins are looked at, so only the row that is short of coins alone, 1199 against 1200,
  // opens the panel.
  struct Case {
    int level, coins, xp;
    int levelAfter, coinsAfter, xpAfter;
    bool coinPanel;
  } cases[] = {
      {2, 1200, 1, 3, 0, 0, false},      // exactly the price
      {2, 1199, 5, 2, 1199, 5, true},    // one coin short: the coin panel
      {2, 99999, 0, 2, 99999, 0, false}, // no point: nothing at all
      {4, 0, 3, 4, 0, 3, false},         // full: nothing, and no panel
      {7, 0, 3, 7, 0, 3, false},         // beyond the top counts as full
      {-2, 400, 1, 1, 0, 0, false},      // below 0 charges as level 0 and writes 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " coins " << c.coins << " xp " << c.xp);
    // The panel stays open after a refusal, so it is closed before each row.
    coinPanel->SetActive(false);
    prefs.SetInt("bowmanLevel", c.level);
    prefs.SetInt("Coins", c.coins);
    prefs.SetInt("_XP", c.xp);
    up->SwitchElement(1);
    frames(1);
    up->Upgrade();
    EXPECT_EQ(prefs.GetInt("bowmanLevel"), c.levelAfter);
    EXPECT_EQ(prefs.GetInt("Coins"), c.coinsAfter);
    EXPECT_EQ(prefs.GetInt("_XP"), c.xpAfter);
    EXPECT_EQ(coinPanel->active_self(), c.coinPanel);
  }
  prefs.SetInt("bowmanLevel", 2);
  prefs.SetInt("Coins", 1200);
  prefs.SetInt("_XP", 1);
  up->Upgrade();
  frames(1);
  // The bowman went from level 2 to 3, so the next price is 400 times 4.
  EXPECT_EQ(shownPrice(), "1600");
}

TEST_F(Upgrades, ASelectionAndAClickInOneFramePayTheNewKindsPrice) {
  // 300 coins would cover the 250 still on the label but not the dragon's 550. A refusal proves
  // that the price comes from the new selection and not from the label's text.
  prefs.SetInt("Coins", 300);
  prefs.SetInt("_XP", 1);
  prefs.SetInt("dragonLevel", 0);
  frames(1);  // the label shows the swordsman's 250
  up->SwitchElement(4);
  up->Upgrade();
  EXPECT_EQ(prefs.GetInt("dragonLevel"), 0);
  EXPECT_EQ(prefs.GetInt("Coins"), 300);
  EXPECT_TRUE(coinPanel->active_self());
}

TEST_F(Upgrades, InsaneModeUsesItsOwnKeys) {
  prefs.SetString("game mode", "insane");
  // The ordinary purse and points are filled so that any use of them would show. The insane ones
  // hold exactly one upgrade: 250 coins and one point.
  prefs.SetInt("Coins", 5000);
  prefs.SetInt("_XP", 5);
  prefs.SetInt("Coinsinsane", 250);
  prefs.SetInt("_XPinsane", 1);
  up->SwitchElement(0);
  frames(1);
  up->Upgrade();
  EXPECT_EQ(prefs.GetInt("swordmanLevelinsane"), 1);
  EXPECT_EQ(prefs.GetInt("swordmanLevel"), 0);
  EXPECT_EQ(prefs.GetInt("Coinsinsane"), 0);
  EXPECT_EQ(prefs.GetInt("_XPinsane"), 0);
  EXPECT_EQ(prefs.GetInt("Coins"), 5000);
  EXPECT_EQ(prefs.GetInt("_XP"), 5);
}

TEST_F(Upgrades, StatsLabelsTableAndFigures) {
  prefs.SetInt("shieldmanLevel", 2);
  prefs.SetInt("dragonLevel", 0);
  up->SwitchElement(2);
  frames(1);
  // The texts are compared letter by letter, including the spelling and the space after the second
  // colon.
  std::vector<std::string> shield = {"Dammage :", "Health : ", "315", "560", "+ 35", "+ 40"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(text(stats->txts[i]), shield[i]) << i;
  up->SwitchElement(4);
  frames(1);
  EXPECT_EQ(text(stats->txts[1]), "Loops");
  EXPECT_EQ(text(stats->txts[2]), "10/s");
  EXPECT_EQ(text(stats->txts[3]), "1");
  // Two entries per kind in selector order. The shieldman's 315 and 560 at level 2 and the
  // dragon's 10/s and 1 are the same values the selected kind's labels showed.
  std::vector<std::string> table = {"50", "125", "25", "100", "315", "560", "150", "10", "10/s", "1"};
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(text(stats->texts[i]), table[i]) << i;
  // An unknown selector leaves the labels as they were.
  up->SwitchElement(9);
  frames(1);
  EXPECT_EQ(text(stats->txts[2]), "10/s");

  // The selector is still the unknown 9, so the figure must follow the stored dragon level by
  // itself.
  prefs.SetInt("dragonLevel", 3);
  frames(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.get(figures->dragons[size_t(i)])->active_self(), i == 3) << i;

  // The avatar alone: one figure, the stored level's, the top one beyond it.
  auto& hero = w.create("hero").add<sl::AvataSwitch>();
  for (int i = 0; i < 5; ++i) hero.avatars.push_back(w.create("hero figure").handle());
  prefs.SetInt("avatarLevel", 9);
  frames(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.get(hero.avatars[size_t(i)])->active_self(), i == 4) << i;
}

}  // namespace
