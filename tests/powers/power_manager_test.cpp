/*
 * Buys the dragon and the fireball through the power manager and checks what was made, what was
 * paid and how the price moved. PowerShop supplies templates that count their calls and set the
 * tags by which a power already on the field is found. Its constructor does not call start(), so
 * each test can store energy, level or mode first. A refusal for lack of energy shows as an open
 * energy canvas and a time scale of 0. The price arithmetic is tested last, without a world.
 */
#include <limits>
#include <vector>

#include "platform/ui/label.h"
#include "powers/power_cost.h"
#include "powers/shoot.h"
#include "powers_fixture.h"

namespace {

struct PowerShop : sltest::PowersWorld {
  eng::GameObject& energyPanel = shopPanel("Energy");
  int dragonsMade = 0;
  int ballsMade = 0;
  eng::GameObject& launcherObject = w.create("launcher");
  sl::Shoot& launcher = launcherObject.add<sl::Shoot>();
  eng::Label& dragonLabel = w.create("dragon price").add<eng::Label>();
  eng::Label& fireLabel = w.create("fire price").add<eng::Label>();

  eng::Template dragonOfLevel(int level) {
    // Captures the fixture, so the template may be called only while the fixture lives. The
    // counter also catches a dragon that was made and then removed.
    return [this, level](eng::World& world) -> eng::GameObject& {
      ++dragonsMade;
      eng::GameObject& d = world.create("dragon " + std::to_string(level));
      d.set_tag("Drag");
      return d;
    };
  }

  PowerShop() {
    for (int level = 0; level < 5; ++level) powers.dragons.push_back(dragonOfLevel(level));
    launcher.fireBall = [this](eng::World& world) -> eng::GameObject& {
      ++ballsMade;
      eng::GameObject& b = world.create("ball");
      b.set_tag("Fireball");
      return b;
    };
    dragonLabel.object().set_tag("DragonText");
    fireLabel.object().set_tag("FireText");
    eng::GameObject& canvas = w.create("shooting panel");
    // Closed at first, so a test can tell whether a failed throw leaves it open.
    canvas.SetActive(false);
    powers.shootCanvas = canvas.handle();
    w.set_time_scale(1);
  }
  // The loop ends only because a destroyed object is no longer found by its tag. The frame
  // afterwards lets the removal finish.
  void removeAll(std::string_view tag) {
    while (eng::GameObject* o = w.find_with_tag(tag)) w.destroy(*o);
    frames(1);
  }
};

TEST_F(PowerShop, PricesTakeExactEnergyDoubleAndRefuseOneShort) {
  struct Case {
    const char* power;
    int energy;
    bool buys;
    int energyAfter;
    int priceAfter;
  };
  // The price itself is enough and one less is not: 10 buys a dragon and leaves 0, while 9 stays
  // 9. With 25, the buyer keeps 15 and the next price is 20. A refusal must leave the price
  // undoubled.
  const Case cases[] = {
      {"dragon", 10, true, 0, 20}, {"dragon", 9, false, 9, 10}, {"dragon", 25, true, 15, 20},
      {"fireball", 6, true, 0, 12}, {"fireball", 5, false, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.power) + " with " + std::to_string(c.energy));
    removeAll("Drag");
    removeAll("Fireball");
    // The previous case may have doubled a price, opened the canvas and stopped time, so all of
    // these are reset before the case starts.
    powers.dragonCost = 10;
    powers.fireBallCost = 6;
    energyPanel.children().front()->SetActive(false);
    w.set_time_scale(1);
    prefs.SetInt(sl::keys::kEnergy, c.energy);
    start();
    bool dragon = std::string(c.power) == "dragon";
    dragon ? powers.InvokeDragon() : powers.InvokeFireBall();
    EXPECT_EQ(w.find_with_tag(dragon ? "Drag" : "Fireball") != nullptr, c.buys);
    EXPECT_EQ(energy(), c.energyAfter);
    EXPECT_EQ(dragon ? powers.dragonCost : powers.fireBallCost, c.priceAfter);
    // Short of energy: the energy shop over a paused battle.
    EXPECT_EQ(canvasOpen(energyPanel), !c.buys);
    EXPECT_EQ(w.time_scale(), c.buys ? 1.0f : 0.0f);
  }
}

TEST_F(PowerShop, LabelsShowTheCurrentPrices) {
  prefs.SetInt(sl::keys::kEnergy, 24);
  start();
  powers.InvokeDragon();
  // The labels are read after a frame, not straight after the purchase. The dragon's price doubles
  // to 20 while the fireball's stays 6, as each power keeps its own.
  frames(1);
  EXPECT_EQ(dragonLabel.text, "20");
  EXPECT_EQ(fireLabel.text, "6");
}

TEST_F(PowerShop, FreeEnergyBuysBothAtTheirFirstPrices) {
  prefs.SetInt(sl::keys::kEnergy, 0);
  // The flag replaces payment completely: a balance of 0 is enough, nothing is taken from it, and
  // the prices do not double.
  prefs.SetInt(sl::keys::kFreeEnergy, 1);
  start();
  powers.InvokeDragon();
  powers.InvokeFireBall();
  EXPECT_NE(w.find_with_tag("Drag"), nullptr);
  EXPECT_NE(w.find_with_tag("Fireball"), nullptr);
  EXPECT_EQ(energy(), 0);
  EXPECT_EQ(powers.dragonCost, 10);
  EXPECT_EQ(powers.fireBallCost, 6);
}

TEST_F(PowerShop, ASecondPressWhileOneIsOutCostsNothing) {
  prefs.SetInt(sl::keys::kEnergy, 100);
  start();
  powers.InvokeDragon();
  // 90 energy is left and the next dragon would cost 20, so money is not what stops this press.
  // The dragon just made must already count as being out.
  powers.InvokeDragon();  // in the same frame as the first
  powers.InvokeFireBall();
  frames(1);
  // The same rule a frame later: 84 energy would cover the doubled price of 12, but the first ball
  // is still there.
  powers.InvokeFireBall();
  EXPECT_EQ(dragonsMade, 1);
  EXPECT_EQ(ballsMade, 1);
  EXPECT_EQ(energy(), 100 - 10 - 6);
}

TEST_F(PowerShop, TheDragonOfTheModesLevelClampedToTheList) {
  prefs.SetInt(sl::keys::kEnergy, 100);
  prefs.SetString(sl::keys::kGameMode, "insane");
  // The mode's name is appended to the key, giving "dragonLevelinsane". This plain key holds a
  // different level, so reading the wrong one would produce "dragon 0".
  prefs.SetInt("dragonLevel", 0);
  prefs.SetInt("dragonLevelinsane", 3);
  start();
  powers.InvokeDragon();
  EXPECT_NE(w.find_by_name("dragon 3"), nullptr);
  // The first dragon has to go, or the second press would be refused for having one out.
  removeAll("Drag");
  // Level 9 is beyond the five templates and is held to the last index, 4.
  prefs.SetInt("dragonLevelinsane", 9);
  frames(1);
  powers.InvokeDragon();
  EXPECT_NE(w.find_by_name("dragon 4"), nullptr);
}

TEST_F(PowerShop, NothingMadeNothingPaid) {
  prefs.SetInt(sl::keys::kEnergy, 100);
  start();
  // No dragon templates, a missing template, no ball template.
  powers.dragons.clear();
  powers.InvokeDragon();
  // The list is no longer empty but its entry holds no function, so checking the list's size alone
  // would not be enough before the call.
  powers.dragons.push_back(eng::Template{});
  powers.InvokeDragon();
  launcher.fireBall = {};
  powers.InvokeFireBall();
  // Payment and doubling have to depend on an object having been made, not on the press.
  EXPECT_EQ(energy(), 100);
  EXPECT_EQ(powers.dragonCost, 10);
  EXPECT_EQ(powers.fireBallCost, 6);
  // The panel for a ball that never came is closed again.
  EXPECT_FALSE(w.get(powers.shootCanvas)->active_self());
}

TEST_F(PowerShop, NoEnergyPanelNoPause) {
  // Pausing is tied to the panel. If time stopped without one, the player would face a frozen
  // battle with no shop to close.
  w.destroy(energyPanel);
  frames(1);
  prefs.SetInt(sl::keys::kEnergy, 0);
  start();
  powers.InvokeDragon();
  powers.InvokeFireBall();
  EXPECT_EQ(w.time_scale(), 1.0f);
}

TEST(PowerCost, DoublingStopsAtTheLargestPrice) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(sl::DoubledCost(6), 12);
  // kMax is odd, so kMax / 2 rounds down to 1073741823 and doubles to 2147483646, one below the
  // limit. One more would double past the int32_t range, so the result stays at kMax.
  EXPECT_EQ(sl::DoubledCost(kMax / 2), kMax - 1);
  EXPECT_EQ(sl::DoubledCost(kMax / 2 + 1), kMax);
  EXPECT_EQ(sl::DoubledCost(kMax), kMax);
  // A price of 0 would stay 0 however often it doubled, so the smallest valid one is 1.
  EXPECT_FALSE(sl::ValidInitialCost(0));
  EXPECT_FALSE(sl::ValidInitialCost(-5));
  EXPECT_TRUE(sl::ValidInitialCost(1));
}

}  // namespace
