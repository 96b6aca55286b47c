/*
 * Checks what the in-game shop charges and hands out. A test lays out a menu or battle scene,
 * writes balances into the stored prefs, calls an offer method directly as a button would, then
 * reads the prefs back and looks at which offer panel is open. Prefs are the state shared by the
 * test and the components, so they are written before the call. Most tables pair a balance that
 * just suffices with one that falls short, and the last tests cover the reward marks and the shop
 * drawer.
 */
#include <functional>
#include <limits>

#include "battle/battle_fixture.h"
#include "economy/reward_grants.h"
#include "economy/clesan_map.h"
#include "economy/coins_iap.h"
#include "economy/energy_iap.h"
#include "economy/map_rewards.h"
#include "economy/opentheshop.h"
#include "economy/purchase_manager.h"
#include "economy/textmanager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace {

// The largest balance a stored int holds, 2147483647; adding even 1 to it would overflow, so rows
// starting here show whether an addition is guarded.
constexpr int kTop = std::numeric_limits<int32_t>::max();

// The three offer panels of a scene: a menu's are fields of its ClesanMap, a
// battle's are found by tag. `coins`, `energy`, `gems` show which are open.
struct Shop : sltest::BattleWorld {
  // Raw pointers into the current scene: loading a scene removes these objects, so scene() has to
  // run again before open(), show() or closeAll() is used.
  eng::GameObject* panels[3] = {};
  sl::CoinsIap* coinOffers = nullptr;
  sl::EnergyIap* energyOffers = nullptr;

  // Builds the panels in the order that the indexes of open() and show() rely on: 0 coins, 1
  // energy, 2 gems. The panel object itself stays active and only its child canvas is switched,
  // which keeps a closed panel findable by tag.
  void scene(bool battle) {
    const char* tags[3] = {"Coins", "Energy", "Gems"};
    for (int i = 0; i < 3; ++i) {
      panels[i] = &w.create(tags[i]);
      if (battle) panels[i]->set_tag(tags[i]);
      eng::GameObject& canvas = w.create("canvas", panels[i]);
      canvas.add<eng::Canvas>();
      canvas.SetActive(false);
    }
    eng::GameObject& c = w.create("offers");
    if (!battle) {
      auto& map = c.add<sl::ClesanMap>();
      map.Coins = panels[0]->handle();
      map.energy = panels[1]->handle();
      map.Gems = panels[2]->handle();
    }
    coinOffers = &c.add<sl::CoinsIap>();
    coinOffers->inGame = battle;
    energyOffers = &c.add<sl::EnergyIap>();
    energyOffers->inGame = battle;
    // The frame comes last so that the components first run with their handles, tags and inGame
    // already set.
    frames(1);
  }
  // Relies on the canvas being the first child created under the panel.
  bool open(int i) const { return panels[i]->children()[0]->active_self(); }
  void show(int i) { panels[i]->children()[0]->SetActive(true); }
  void closeAll() {
    for (auto* p : panels) p->children()[0]->SetActive(false);
  }
};

TEST_F(Shop, CoinOffersTakeTheirGatePriceOrOpenTheGemPanel) {
  for (bool battle : {false, true}) {
    SCOPED_TRACE(battle ? "battle" : "menu");
    // Clears the previous pass's objects, so the battle pass cannot find the menu's panels or its
    // map.
    w.load_scene_now(0);
    scene(battle);
    struct Case {
      void (sl::CoinsIap::*offer)();
      int gems, gemsAfter, coinsAfter;
    } cases[] = {
        {&sl::CoinsIap::OfferCoins2, 35, 0, 1100},   {&sl::CoinsIap::OfferCoins2, 40, 5, 1100},
        {&sl::CoinsIap::OfferCoins2, 34, 34, 0},     {&sl::CoinsIap::OfferCoins3, 70, 0, 2600},
        {&sl::CoinsIap::OfferCoins4, 279, 279, 0},   {&sl::CoinsIap::OfferCoins5, 1000, 0, 36000},
        {&sl::CoinsIap::OfferCoins6, 3500, 0, 144000}, {&sl::CoinsIap::OfferCoins6, 3499, 3499, 0},
    };
    for (const Case& c : cases) {
      // Each row starts with only the coin panel open, because a refusal has to do two visible
      // things: close that panel and open the gem one. Without the reset, a gem panel left open by
      // an earlier refusal would spoil the next sale's check.
      closeAll();
      show(0);
      prefs.SetInt("Gems", c.gems);
      prefs.SetInt("Coins", 0);
      (coinOffers->*c.offer)();
      EXPECT_EQ(prefs.GetInt("Gems"), c.gemsAfter) << c.gems;
      EXPECT_EQ(prefs.GetInt("Coins"), c.coinsAfter) << c.gems;
      // Coins start at 0 and a sale always adds some, so 0 afterwards means refused: 35 gems buy
      // 1100 coins, while 34 buy none and stay 34.
      bool refused = c.coinsAfter == 0;
      EXPECT_EQ(open(2), refused);
      EXPECT_EQ(open(0), !refused);
    }
  }
}

TEST_F(Shop, CoinItemsAtTheirBoundaries) {
  scene(true);
  struct Case {
    void (sl::CoinsIap::*buy)();
    const char* item;
    int coins, coinsAfter;
  } cases[] = {
      {&sl::CoinsIap::SwordLegInGame, "SwordLegion", 425, 50},
      {&sl::CoinsIap::SwordLegInGame, "SwordLegion", 424, 424},
      {&sl::CoinsIap::DoubleTime, "DoubleTime", 450, 100},
      {&sl::CoinsIap::DoubleTime, "DoubleTime", 449, 449},
      {&sl::CoinsIap::MixteLegion, "MixteLegion", 475, 75},
      {&sl::CoinsIap::MixteLegion, "MixteLegion", 474, 474},
      // It takes 500, so it needs 500: no balance goes below zero.
      {&sl::CoinsIap::DoubleResources, "DoubleResources", 500, 0},
      {&sl::CoinsIap::DoubleResources, "DoubleResources", 499, 499},
  };
  // The rows come in pairs around a price: 425 coins leave 50, so the sword legion costs 375, and
  // one coin less at 424 still leaves the balance untouched.
  for (const Case& c : cases) {
    prefs.SetInt(c.item, 0);
    prefs.SetInt("Coins", c.coins);
    (coinOffers->*c.buy)();
    EXPECT_EQ(prefs.GetInt("Coins"), c.coinsAfter) << c.item << " " << c.coins;
    // The item count was reset to 0, so a changed balance must go with exactly one item and an
    // unchanged one with none.
    EXPECT_EQ(prefs.GetInt(c.item), c.coinsAfter != c.coins ? 1 : 0) << c.item << " " << c.coins;
  }
  // In this mode coins live under a separate key. The ordinary balance is 0, so a purchase that
  // looked there would be refused instead of leaving 425 - 375 = 50.
  prefs.SetString("game mode", "insane");
  prefs.SetInt("Coinsinsane", 425);
  prefs.SetInt("Coins", 0);
  coinOffers->SwordLegInGame();
  EXPECT_EQ(prefs.GetInt("Coinsinsane"), 50);
}

TEST_F(Shop, GemItemsAtTheirBoundaries) {
  scene(true);
  auto& pm = w.create("pm").add<sl::PurchaseManager>();
  struct Case {
    void (sl::PurchaseManager::*buy)();
    const char* item;
    int gems, gemsAfter;
  } cases[] = {{&sl::PurchaseManager::BuyBowLegInGame, "BowsLegion", 50, 0},
               {&sl::PurchaseManager::BuyBowLegInGame, "BowsLegion", 49, 49},
               {&sl::PurchaseManager::BuyShieldLegInGame, "ShieldsLegion", 55, 0},
               {&sl::PurchaseManager::BuyShieldLegInGame, "ShieldsLegion", 54, 54},
               {&sl::PurchaseManager::BuyArrowRainInGame, "ArrowRain", 66, 1},
               {&sl::PurchaseManager::BuyArrowRainInGame, "ArrowRain", 64, 64}};
  // The arrow rain takes 65: 66 gems leave 1, and 64 are refused.
  for (const Case& c : cases) {
    prefs.SetInt(c.item, 0);
    prefs.SetInt("Gems", c.gems);
    (pm.*c.buy)();
    EXPECT_EQ(prefs.GetInt("Gems"), c.gemsAfter) << c.item << " " << c.gems;
    EXPECT_EQ(prefs.GetInt(c.item), c.gemsAfter != c.gems ? 1 : 0) << c.item << " " << c.gems;
  }
}

// Energy refills: never lower the energy, never charge for nothing.
TEST_F(Shop, EnergyRefills) {
  for (bool battle : {false, true}) {
    SCOPED_TRACE(battle ? "battle" : "menu");
    w.load_scene_now(0);
    scene(battle);
    struct Case {
      int which;  // 2, 3 or 4
      int energy, cap, gems;
      int energyAfter, gemsAfter;
    } cases[] = {
        {2, 22, 24, 10, 24, 0},   // up to the cap, paid
        {2, 10, 0, 10, 16, 0},    // no stored cap counts as 24
        {3, 10, 40, 9, 10, 9},    // gems short: nothing
        {4, 5, 32, 10, 32, 0},
        {4, 24, 24, 10, 24, 10},  // already full: free of charge, nothing given
        {2, 50, 24, 10, 50, 10},  // above the cap: never lowered
        {3, kTop, 24, 10, kTop, 10},
    };
    // The argument 10 is the price in gems. Offer 2 adds 6: from 10 with no stored cap it reaches
    // 16, and from 22 the sum 28 is cut to the cap of 24.
    for (const Case& c : cases) {
      prefs.SetInt("Energy", c.energy);
      prefs.SetInt("maxEnergy", c.cap);
      prefs.SetInt("Gems", c.gems);
      // Lets the components run once over the new balances before the offer is called.
      frames(1);
      if (c.which == 2) energyOffers->Offer_2_Coins(10);
      if (c.which == 3) energyOffers->Offer_3_Coins(10);
      if (c.which == 4) energyOffers->Offer_4_Coins(10);
      EXPECT_EQ(prefs.GetInt("Energy"), c.energyAfter) << c.which << " from " << c.energy;
      EXPECT_EQ(prefs.GetInt("Gems"), c.gemsAfter) << c.which << " from " << c.energy;
    }
  }
  // The advert's refill: two more, up to the cap, never down.
  for (auto [energy, after] : {std::pair{22, 24}, {10, 12}, {30, 30}, {kTop, kTop}}) {
    // No frame runs between the write and the call here, so the offer has to work from the number
    // stored now. In the last row adding 2 would pass the top of an int.
    prefs.SetInt("Energy", energy);
    prefs.SetInt("maxEnergy", 24);
    energyOffers->Offer_1_Coins();
    EXPECT_EQ(prefs.GetInt("Energy"), after);
  }
}

TEST_F(Shop, CapOffersNeverLowerACapAndChargeOnlyForARise) {
  scene(false);
  struct Case {
    void (sl::EnergyIap::*offer)(int);
    int cap, gems;
    int capAfter, gemsAfter;
  } cases[] = {
      {&sl::EnergyIap::Offer_Max1_Coins, 0, 100, 32, 0},
      {&sl::EnergyIap::Offer_Max1_Coins, 32, 100, 32, 100},  // already there: nothing charged
      {&sl::EnergyIap::Offer_Max2_Coins, 32, 100, 40, 0},
      {&sl::EnergyIap::Offer_Max2_Coins, 32, 99, 32, 99},
      {&sl::EnergyIap::Offer_Max4_Coins, 48, 100, 64, 0},
      {&sl::EnergyIap::Offer_5_Coins, 40, 100, 48, 0},
      {&sl::EnergyIap::Offer_5_Coins, 64, 100, 64, 100},  // a higher cap stays
  };
  // Offers set a fixed cap instead of adding to the old one: Max1 gives 32, Max2 40, the fifth
  // offer 48 and Max4 64, each for the 100 gems passed in.
  for (const Case& c : cases) {
    closeAll();
    prefs.SetInt("maxEnergy", c.cap);
    prefs.SetInt("Gems", c.gems);
    (energyOffers->*c.offer)(100);
    EXPECT_EQ(prefs.GetInt("maxEnergy"), c.capAfter) << c.cap;
    EXPECT_EQ(prefs.GetInt("Gems"), c.gemsAfter) << c.cap;
    // Only a lack of gems opens the gem panel. A cap already reached with 100 gems in hand, as 32
    // against Max1, is refused with the panel left closed.
    EXPECT_EQ(open(2), c.gems < 100 && c.capAfter == c.cap) << c.cap;
  }
}

TEST_F(Shop, FreeEnergyChecksTheGemsItTakes) {
  scene(false);
  prefs.SetInt("Gems", 6499);
  // The argument does not set the price here: with 100 passed in, 6499 gems are still refused, and
  // the next call takes 6500.
  energyOffers->Offer_6_Coins(100);
  EXPECT_EQ(prefs.GetInt("Free Energy"), 0);
  EXPECT_EQ(prefs.GetInt("Gems"), 6499);
  EXPECT_TRUE(open(2));
  // Closes the panel that the refusal opened, so the last check can tell that no later call opened
  // it again.
  closeAll();
  prefs.SetInt("Gems", 6500);
  energyOffers->Offer_6_Coins(100);
  EXPECT_EQ(prefs.GetInt("Free Energy"), 1);
  EXPECT_EQ(prefs.GetInt("Gems"), 0);
  // Already free: nothing charged and no panel.
  prefs.SetInt("Gems", 9000);
  energyOffers->Offer_6_Coins(6500);
  EXPECT_EQ(prefs.GetInt("Gems"), 9000);
  EXPECT_FALSE(open(2));
}

TEST_F(Shop, BattlePanelsSwitchToGemsWhenShort) {
  scene(true);
  // The energy panel must be open first, or its being closed afterwards would prove nothing.
  show(1);
  prefs.SetInt("Gems", 0);
  prefs.SetInt("Energy", 3);
  frames(1);
  energyOffers->Offer_3_Coins(20);
  EXPECT_FALSE(open(1));
  EXPECT_TRUE(open(2));
  EXPECT_EQ(prefs.GetInt("Energy"), 3);
}

TEST_F(Shop, SpecialItemsBuyWhatIsSelectedWhenTheClickRuns) {
  scene(false);
  auto& tm = w.create("items").add<sl::Textmanager>();
  for (int i = 0; i < 7; ++i) tm.texts.push_back(w.create("item label").handle());
  // Prices and labels share the index passed to ChangeTextIndexe; a price of 0 means the item
  // cannot be bought.
  tm.prices = {375, 50, 55, 400, 500, 65, 0};
  frames(1);
  // Gems: selected and bought in one frame, at the bow legion's own price.
  prefs.SetInt("Gems", 50);
  // Plenty of coins, so a charge to the wrong currency would show up as a changed balance.
  prefs.SetInt("Coins", 1000);
  tm.ChangeTextIndexe(1);
  tm.Buy();
  EXPECT_EQ(prefs.GetInt("BowsLegion"), 1);
  EXPECT_EQ(prefs.GetInt("Gems"), 0);
  EXPECT_EQ(prefs.GetInt("Coins"), 1000);
  // Coins of the current mode.
  prefs.SetString("game mode", "insane");
  // Exactly the price of item 3, so the purchase empties the balance and the repeated Buy() below,
  // with the same item still selected, falls short.
  prefs.SetInt("Coinsinsane", 400);
  tm.ChangeTextIndexe(3);
  tm.Buy();
  EXPECT_EQ(prefs.GetInt("MixteLegion"), 1);
  EXPECT_EQ(prefs.GetInt("Coinsinsane"), 0);
  // Short: the panel of the missing currency.
  tm.Buy();
  EXPECT_TRUE(open(0));
  // The bow legion took the last gems, so the 65 for this item are missing.
  tm.ChangeTextIndexe(5);
  tm.Buy();
  EXPECT_TRUE(open(2));
  EXPECT_EQ(prefs.GetInt("ArrowRain"), 0);
  // No price, or no such item: nothing.
  prefs.SetInt("Coinsinsane", 5000);
  // Index 6 exists but has no price, 7 is one past the last and -1 lies before the first. With
  // 5000 coins in hand, a shortage cannot be what stops the sale.
  for (int index : {6, 7, -1}) {
    tm.ChangeTextIndexe(index);
    tm.Buy();
  }
  EXPECT_EQ(prefs.GetInt("Coinsinsane"), 5000);
  EXPECT_EQ(prefs.GetInt("DoubleTime"), 0);
  // A valid choice after the bad ones takes effect again; the labels are compared after a frame,
  // and only the chosen one may be active.
  tm.ChangeTextIndexe(4);
  frames(1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w.get(tm.texts[size_t(i)])->active_self(), i == 4);
}

// Near the top of a stored int: what cannot be added whole is not sold (nothing is
// taken, and the game says it is full); a grant stops at the top.
TEST_F(Shop, BalancesAtTheTopNeitherWrapNorTakeAnything) {
  scene(false);
  auto& pm = w.create("pm").add<sl::PurchaseManager>();
  auto& tm = w.create("items").add<sl::Textmanager>();
  for (int i = 0; i < 7; ++i) tm.texts.push_back(w.create("item label").handle());
  tm.prices = {375, 50, 55, 400, 500, 65, 350};
  frames(1);
  struct Refused {
    const char* what;
    std::function<void()> buy;
    const char* stock;
    int stockHeld;
    const char* balance;
    int balanceHeld;
  } refused[] = {
      {"144 000 coins", [&] { coinOffers->OfferCoins6(); }, "Coins", 2147400000, "Gems", 3500},
      {"sword legion", [&] { coinOffers->SwordLegInGame(); }, "SwordLegion", kTop, "Coins", 1000},
      {"bow legion", [&] { pm.BuyBowLegInGame(); }, "BowsLegion", kTop, "Gems", 1000},
      {"special item", [&] { tm.ChangeTextIndexe(0), tm.Buy(); }, "SwordLegion", kTop, "Coins", 1000},
  };
  // In each row the balance covers the price, so only the stock can stop the sale. For the coins,
  // 2147400000 + 144000 is 2147544000, which is above 2147483647.
  for (const Refused& c : refused) {
    closeAll();
    // Counted beforehand so that exactly one new line, the refusal, is accepted.
    const size_t logged = w.log_lines().size();
    prefs.SetInt(c.stock, c.stockHeld);
    prefs.SetInt(c.balance, c.balanceHeld);
    c.buy();
    EXPECT_EQ(prefs.GetInt(c.stock), c.stockHeld) << c.what;
    EXPECT_EQ(prefs.GetInt(c.balance), c.balanceHeld) << c.what;
    ASSERT_EQ(w.log_lines().size(), logged + 1) << c.what;
    EXPECT_EQ(w.log_lines().back(), "already full") << c.what;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(open(i)) << c.what << ": not a want of currency";
  }
  struct Grant {
    const char* what;
    std::function<void()> grant;
    const char* key;
    int held;
  } grants[] = {
      {"free coins", [&] { coinOffers->OfferCoins1(); }, "Coins", kTop - 100},
      {"advert gems", [&] { sl::GrantGems(prefs); }, "Gems", kTop - 5},
      {"advert coins", [&] { sl::GrantCoins(prefs); }, "Coins", kTop},
      {"free item", [&] { tm.ChangeTextIndexe(5), tm.IncreaseSpecialAbility(); }, "ArrowRain", kTop},
  };
  // Unlike a sale, a grant costs nothing, so a partial one is fine: the 15 advert gems on top of
  // kTop - 5 give only 5.
  for (const Grant& g : grants) {
    prefs.SetInt(g.key, g.held);
    g.grant();
    EXPECT_EQ(prefs.GetInt(g.key), kTop) << g.what;
  }
}

TEST_F(Shop, AnOfferMarksOnlyItsOwnReward) {
  scene(false);
  auto& marks = w.create("marks").add<sl::mapRewards>();
  auto& pm = w.create("pm").add<sl::PurchaseManager>();
  // The calls are chained on purpose: each offer must clear the mark of the one before, so that a
  // watched advert pays only for the offer last chosen.
  pm.ChangeBool();
  coinOffers->ChangeBool();
  EXPECT_FALSE(marks.Getgems());
  EXPECT_TRUE(marks.Getcoins());
  energyOffers->ChangeBool();
  EXPECT_FALSE(marks.Getcoins());
  EXPECT_TRUE(marks.Getenergy());
}

TEST_F(Shop, TheDrawerOpensAndClosesAndItsPanelsPauseTheBattle) {
  scene(true);
  eng::GameObject& drawer = w.create("drawer");
  drawer.set_tag("Shop");
  auto& a = drawer.add<eng::Animator>();
  eng::GameObject& canvas = w.create("drawer canvas");
  canvas.SetActive(false);
  auto& shop = w.create("shop").add<sl::Opentheshop>();
  // Set before the first frame, like the drawer's tag, so the component starts with both in place.
  shop.canvas = canvas.handle();
  frames(1);
  shop.OpenOrClose();
  EXPECT_TRUE(shop.opened);
  EXPECT_TRUE(canvas.active_self());
  // The two animator flags are opposites: opening has to clear CloseShop as well as set OpenShop.
  EXPECT_TRUE(a.GetBool("OpenShop"));
  EXPECT_FALSE(a.GetBool("CloseShop"));
  shop.OpenOrClose();
  EXPECT_FALSE(canvas.active_self());
  EXPECT_TRUE(a.GetBool("CloseShop"));
  // Opening an offer panel from the shop also sets the world's time scale to 0, which is what
  // stops the battle.
  shop.opengems();
  EXPECT_TRUE(open(2));
  EXPECT_EQ(w.time_scale(), 0.0f);
}

}  // namespace
