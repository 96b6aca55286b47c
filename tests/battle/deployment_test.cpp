/*
 * Tests placing fighters from the deployment column and the displays around it: star resource,
 * fighter counter, gauge, unit buttons and refusal shakes. A button or test selects a kind by
 * token, then a tap or a direct SpawnDefender call checks selection, shown stars and army size
 * before it places a unit from the template of the stored level. Success spends stars and clears
 * the selection; a refusal keeps both. Displays catch up during a frame, so tests step one after
 * changing the stars or the army.
 */
#include <string>
#include <vector>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "base/refusal_shake.h"
#include "battle/defender_spawner.h"
#include "battle/defenderbutton.h"
#include "battle/fight_optimisation.h"
#include "battle/stars_display.h"
#include "battle/timer.h"
#include "battle_fixture.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace {

// The references are bound in declaration order, so each object must stay above the components
// added to it.
struct Deployment : sltest::BattleWorld {
  eng::GameObject& column = w.create("deployment column");
  sl::DefenderSpawner& spawner = column.add<sl::DefenderSpawner>();
  eng::GameObject& starsObject = w.create("stars");
  eng::Label& starsLabel = starsObject.add<eng::Label>();
  sl::StarsDisplay& stars = starsObject.add<sl::StarsDisplay>();
  eng::GameObject& counterObject = w.create("fighter counter");
  eng::Label& counterLabel = counterObject.add<eng::Label>();
  sl::FightOptimisation& counter = w.create("counter logic").add<sl::FightOptimisation>();
  eng::GameObject& gaugeObject = w.create("gauge");
  eng::Slider& gaugeSlider = gaugeObject.add<eng::Slider>();
  sl::Timer& gauge = gaugeObject.add<sl::Timer>();
  eng::GameObject& swordToken = w.create("swordman token");
  eng::GameObject& bowToken = w.create("bowman token");
  eng::GameObject& shieldToken = w.create("shieldman token");

  // Makes five factories that run later, so the tag and level are captured by value. The level
  // goes into the object's name, which is how a test can tell which template was used.
  static std::vector<eng::Template> levels(const char* tag) {
    std::vector<eng::Template> list;
    for (int level = 0; level < 5; ++level)
      list.push_back([tag, level](eng::World& world) -> eng::GameObject& {
        eng::GameObject& o = world.create(std::string(tag) + " level " + std::to_string(level));
        o.set_tag(tag);
        return o;
      });
    return list;
  }

  Deployment() {
    // With the column moved to x = -12, a press at {-12, -4} lands on it.
    Collider::Box(column, {1, 20});
    column.transform().set_local_position({-12, 0, 0});
    spawner.sword = levels("Swordman");
    spawner.bow = levels("bowman");
    spawner.shield = levels("gshieldman");
    spawner.swordman = swordToken.handle();
    spawner.bowman = bowToken.handle();
    spawner.shieldman = shieldToken.handle();
    spawner.maxFighter = 10;
    stars.resourceSpeed = 0;  // the tests set the resource by hand
    counter.txt = counterObject.handle();
    counterLabel.color = sl::kWhite;
    gaugeSlider.value = 0;
    gauge.minValue = 0;
    gauge.maxValue = 20;
    // Pointer pixels are world points in these tests.
    w.screen_to_world = [](eng::Vec2 p, eng::Vec2& out) {
      out = p;
      return true;
    };
    w.flush_awake();
    frames(1);
  }
  using Collider = eng::Collider;

  // Pressed, moved by `drift` pixels while held, let go.
  void tap(eng::Vec2 at, eng::Vec2 drift = {}) {
    // Three frames: press, move while held, release. The camera-drag rule needs the middle one to
    // see how far the pointer went.
    w.input().pointer_down = true;
    w.input().pointer_held = true;
    w.input().pointer_pixels = at;
    w.frame();
    w.input().pointer_pixels = {at.x + drift.x, at.y + drift.y};
    w.frame();
    w.input().pointer_held = false;
    w.input().pointer_up = true;
    w.frame();
  }
  size_t army() const { return w.count_with_tag("Swordman") + w.count_with_tag("bowman") + w.count_with_tag("gshieldman"); }
};

TEST_F(Deployment, TapOnTheColumnPlacesTheSelectedKindOnce) {
  stars.star = 4;
  // The decision uses the shown star count, so a frame must refresh it before the tap.
  frames(1);
  spawner.SetDefender(swordToken.handle());
  tap({-12, -4});
  std::vector<eng::GameObject*> made;
  w.find_all_with_tag("Swordman", made);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->transform().position(), (eng::Vec3{-12, -4, 0}));
  // A swordman costs 2, so 4 stars become 2.
  EXPECT_FLOAT_EQ(stars.star, 2);
  // Raised by the cost in the tap step, sunk by one frame in the sequence step.
  EXPECT_NEAR(gauge.GetLevelTime(), 2 - 0.32f / 60, 1e-4);
  EXPECT_TRUE(spawner.defender.is_null());
  // The selection went with the deployment.
  tap({-12, -4});
  EXPECT_EQ(army(), 1u);
  // Above or below the ground band nothing is placed.
  spawner.SetDefender(swordToken.handle());
  tap({-12, -2});
  tap({-12, -5.5f});
  EXPECT_EQ(army(), 1u);
  // A tap outside the band is refused and, unlike a deployment, leaves the kind selected.
  EXPECT_FALSE(spawner.defender.is_null());
}

// A press that wanders past about 12 px (at 1080p) is a camera drag, not a tap.
TEST_F(Deployment, ADragFromTheColumnDeploysNothing) {
  struct Case {
    int screenHeight;
    eng::Vec2 drift;
    size_t placed;
  } cases[] = {{1080, {11, 0}, 1}, {1080, {0, 13}, 0}, {1080, {40, 0}, 0}, {2160, {23, 0}, 1}, {2160, {25, 0}, 0}, {540, {7, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenHeight);
    SCOPED_TRACE(c.drift.x + c.drift.y);
    w.viewport().height = c.screenHeight;
    stars.star = 6;
    // Units stay from case to case, so each case compares with the count before its own tap.
    size_t before = army();
    spawner.SetDefender(swordToken.handle());
    tap({-12, -4}, c.drift);
    EXPECT_EQ(army() - before, c.placed);
  }
}

TEST_F(Deployment, ShownStarsDecideAndExactStarsPay) {
  struct Case {
    int kind;  // 0 sword, 1 bow, 2 shield, 3 nothing selected
    float star;
    bool deploys;
    int shownAfter;
  } cases[] = {{0, 1.5f, true, 0},  {0, 1.49f, false, 1}, {1, 3.5f, true, 0}, {1, 3.49f, false, 3},
               {2, 5.5f, true, 0},  {2, 5.49f, false, 5}, {3, 6.0f, false, 6}, {0, 2.5f, true, 0}};
  eng::GameObject* tokens[] = {&swordToken, &bowToken, &shieldToken};
  for (const Case& c : cases) {
    stars.star = c.star;
    frames(1);
    size_t before = army();
    // Kind 3 passes a null handle, so even a full six stars must place nothing and stay unspent.
    spawner.SetDefender(c.kind < 3 ? tokens[c.kind]->handle() : eng::ObjectHandle{});
    spawner.SpawnDefender({-12, -4});
    frames(1);
    EXPECT_EQ(army() - before, c.deploys ? 1u : 0u) << c.kind << " at " << c.star;
    EXPECT_EQ(starsLabel.text, std::to_string(c.shownAfter)) << c.kind << " at " << c.star;
  }
}

TEST_F(Deployment, StoredUpgradeLevelPicksTheTemplateClampedToTheList) {
  prefs.SetString(sl::keys::kGameMode, "insane");
  struct Case {
    int stored;
    const char* name;
  } cases[] = {{0, "bowman level 0"}, {4, "bowman level 4"}, {9, "bowman level 4"}, {-1, "bowman level 0"}};
  for (const Case& c : cases) {
    prefs.SetInt("bowmanLevelinsane", c.stored);
    // Each bowman costs 4, so the stars are refilled for every case.
    stars.star = 6;
    frames(1);
    spawner.SetDefender(bowToken.handle());
    spawner.SpawnDefender({-12, -4});
    std::vector<eng::GameObject*> made;
    w.find_all_with_tag("bowman", made);
    ASSERT_FALSE(made.empty());
    // Bowmen from earlier cases are still in the list, so the last entry is taken as the new one.
    EXPECT_EQ(made.back()->name(), c.name);
  }
}

TEST_F(Deployment, FighterLimitBlinksTheCounterFourteenTimesEndingWhite) {
  spawner.maxFighter = 2;
  unit<sl::gdefender>("Swordman");
  unit<sl::gdefender>("bowman");
  w.flush_awake();
  // Enough stars for a shieldman, so the full army is the one reason left to refuse.
  stars.star = 6.5f;
  frames(2);
  EXPECT_EQ(counterLabel.text, "2");
  spawner.SetDefender(shieldToken.handle());
  tap({-12, -4});
  // Fourteen changes, red and white in turn, each held long enough to be seen.
  std::vector<bool> red{counterLabel.color == sl::kRed};
  for (int i = 0; i < 80; ++i) {
    w.frame();
    red.push_back(counterLabel.color == sl::kRed);
  }
  std::vector<int> runs{1};  // frames each colour was seen for, in order
  // Equal neighbouring frames are folded into run lengths, so three red and four white frames
  // become {3, 4}.
  for (size_t i = 1; i < red.size(); ++i) {
    if (red[i] == red[i - 1]) ++runs.back();
    else runs.push_back(1);
  }
  EXPECT_TRUE(red.front());
  ASSERT_EQ(runs.size(), 14u);  // red, white, ... and white to stay
  // The last run is left out: it is the final white, which lasts until the sampling stops.
  for (size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_GE(runs[i], 3) << "change " << i;
  EXPECT_EQ(counterLabel.color, sl::kWhite);
  EXPECT_EQ(army(), 2u);
  // A refused deployment costs nothing.
  EXPECT_FLOAT_EQ(stars.star, 6.5f);
  EXPECT_EQ(spawner.defender, shieldToken.handle());
}

TEST_F(Deployment, ARefusedTapShakesTheChosenButtonAndAFullArmyTheCounterToo) {
  // Builds a button tied to one token, so the test can see that the shake finds the button of the
  // selected kind.
  auto button = [&](const char* name, eng::GameObject& token) -> eng::GameObject& {
    eng::GameObject& o = w.create(name);
    o.add<sl::Defenderbutton>().defenderToken = token.handle();
    o.add<sl::RefusalShake>();
    return o;
  };
  eng::GameObject& swordButton = button("sword button", swordToken);
  eng::GameObject& bowButton = button("bow button", bowToken);
  // The counter has a rect transform and its shake shows in that position, while the buttons,
  // which have none, move by their local position.
  auto& counterRect = counterObject.add<eng::RectTransform>();
  counterObject.add<sl::RefusalShake>();
  w.flush_awake();
  auto shaking = [](eng::GameObject& o) { return o.get<sl::RefusalShake>()->Shaking(); };
  struct Case {
    const char* what;
    float star;
    int joining;  // fighters added before the tap; the first case deploys one
    bool swordShakes, counterShakes;
  } cases[] = {{"paid and room", 2, 0, false, false},
               {"too few stars", 1.4f, 0, true, false},
               {"army full", 6, 1, true, true}};
  // The first case deploys one fighter. The third adds a bowman, which makes two and fills the
  // army; its 6 stars rule out a refusal over cost.
  spawner.maxFighter = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < c.joining; ++i) unit<sl::gdefender>("bowman");
    w.flush_awake();
    stars.star = c.star;
    // Lets the shown stars and the fighter count catch up before the attempt.
    frames(2);
    spawner.SetDefender(swordToken.handle());
    spawner.SpawnDefender({-12, -4});
    // Two frames bring the shake under way, so the offsets below are already away from zero.
    frames(2);
    EXPECT_EQ(shaking(swordButton), c.swordShakes);
    EXPECT_EQ(shaking(counterObject), c.counterShakes);
    EXPECT_FALSE(shaking(bowButton));
    if (c.swordShakes) {
      EXPECT_NE(swordButton.transform().local_position().x, 0);
    }
    if (c.counterShakes) {
      EXPECT_NE(counterRect.position.x, 0);
    }
    // Over in well under a second of real time, and back where they stood.
    frames(40);
    EXPECT_FALSE(shaking(swordButton));
    EXPECT_FLOAT_EQ(swordButton.transform().local_position().x, 0);
    EXPECT_FLOAT_EQ(counterRect.position.x, 0);
  }
}

TEST_F(Deployment, UnitButtonSelectsAndLightsItsLine) {
  auto line = [&](const char* name) -> eng::GameObject& {
    eng::GameObject& o = w.create(name);
    o.set_tag("ElectricLines");
    o.add<eng::Sprite>().visible = false;
    return o;
  };
  eng::GameObject& swordLine = line("sword line");
  eng::GameObject& bowLine = line("bow line");
  // Lit beforehand, so that the tap can be seen to switch the other line off.
  bowLine.get<eng::Sprite>()->visible = true;
  auto& button = w.create("sword button").add<sl::Defenderbutton>();
  button.defenderToken = swordToken.handle();
  button.electricLine = swordLine.handle();
  button.otherElectricLine = {bowLine.handle()};
  w.flush_awake();
  frames(1);
  button.OnTap();
  EXPECT_EQ(spawner.defender, swordToken.handle());
  EXPECT_TRUE(swordLine.get<eng::Sprite>()->visible);
  EXPECT_FALSE(bowLine.get<eng::Sprite>()->visible);
  stars.star = 2;
  frames(1);
  spawner.SpawnDefender({-12, -4});
  // No frame has passed since the call, so the deployment itself puts the line out.
  EXPECT_FALSE(swordLine.get<eng::Sprite>()->visible);
}

TEST_F(Deployment, ResourceGrowsByRealTimeAndStopsAboveSix) {
  stars.resourceSpeed = 1;
  struct Case {
    float scale, afterOneSecond;
  } cases[] = {{1, 1.3f}, {2, 1.3f}, {0, 0}};
  for (const Case& c : cases) {
    stars.star = 0;
    w.set_time_scale(c.scale);
    frames(60);
    EXPECT_NEAR(stars.star, c.afterOneSecond, 1e-3) << "time scale " << c.scale;
    frames(600);
    // Growth ends once six is passed, so the last step may overshoot by one frame's share, 1.3 /
    // 60, about 0.022.
    EXPECT_LE(stars.star, 6.0f + 1.3f / 60.0f + 1e-4f);
    EXPECT_EQ(stars.GetStar(), c.scale > 0 ? 6 : 0);
  }
}

TEST_F(Deployment, GaugeRisesWithSpaceAndSinksWithGameTimeWithinItsRange) {
  w.input().keys_down.push_back(eng::Key::Space);
  w.frame();
  constexpr float kFrameSink = 0.32f / 60;
  // Space adds 2, and the same frame already sinks the gauge by 0.32 / 60.
  EXPECT_NEAR(gauge.GetLevelTime(), 2 - kFrameSink, 1e-4);
  seconds(1);
  // One frame for the key and 60 for the second make 61, leaving about 1.675. The tolerance is
  // smaller than one frame's sink, so a skipped or doubled frame would be noticed.
  EXPECT_NEAR(gauge.GetLevelTime(), 2 - 61 * kFrameSink, 1e-3);
  w.set_time_scale(0);
  seconds(1);
  // With time scale 0 a second of frames changes nothing, so the expected value is the same.
  EXPECT_NEAR(gauge.GetLevelTime(), 2 - 61 * kFrameSink, 1e-3);
  w.set_time_scale(1);
  gauge.SetLevelTime(100);
  EXPECT_FLOAT_EQ(gauge.GetLevelTime(), 20);
  // At 0.32 a second, 100 s would take off 32, more than the 20 held, so the lower bound is
  // reached and must hold.
  seconds(100);
  EXPECT_FLOAT_EQ(gauge.GetLevelTime(), 0);
}

}  // namespace
