/*
 * Turns the state of a battle into pointer input, one frame at a time: Act either ends the
 * previous press or lets the bot of the chosen kind look at the world and press one thing. Raising
 * a fighter takes two presses, a unit button and then the column, so pendingKind_ carries the
 * choice over to a later frame. Random points and choices draw from one seeded generator, so
 * adding or reordering draws changes what a seed plays.
 */
#include "app/sim_bot.h"

#include <array>

#include "app/densest_group.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "battle/defender_spawner.h"
#include "battle/fight_optimisation.h"
#include "battle/stars_display.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_query.h"
#include "powers/fireball.h"
#include "powers/specialpowermanager.h"

namespace sl {

namespace {

struct UnitChoice {
  const char* button;
  int cost;
};
// Dearest first.
constexpr std::array<UnitChoice, 3> kUnits = {{{"shieldman", 6}, {"bowman", 4}, {"swordsman", 2}}};

}  // namespace

void SimBot::Act(eng::World& world) {
  eng::InputState& in = world.input();
  // The release takes a whole frame: no bot runs in it, so two presses never merge into one.
  if (lifting_) {
    in.pointer_held = false;
    in.pointer_up = true;
    lifting_ = false;
    return;
  }
  // Release frames are not counted, so a press and its lift advance this by one.
  ++frames_;
  if (kind_ == Kind::Greedy) Greedy(world);
  else if (kind_ == Kind::Random) Random(world);
  else if (kind_ == Kind::Newcomer) Newcomer(world);
  else if (kind_ == Kind::Planner) Planner(world);
}

void SimBot::Press(eng::World& world, eng::Vec2 pixels) {
  eng::InputState& in = world.input();
  in.pointer_down = in.pointer_held = true;
  in.pointer_pixels = pixels;
  lifting_ = true;
}

// True means the press was made, not that the control accepted it.
bool SimBot::Tap(eng::World& world, const std::string& name) {
  auto at = eng::ui::TapPoint(world, name);
  if (!at) return false;
  Press(world, *at);
  return true;
}

// A positive spread trims both ends of the ground band and must stay below half its height; a
// negative one widens it. Without a camera nothing is drawn from the generator.
std::optional<eng::Vec2> SimBot::ColumnPoint(eng::World& world, float spread) {
  eng::Camera* camera = eng::main_camera(world);
  if (!camera) return std::nullopt;
  const float height = eng::draw_float(random_, DefenderSpawner::kGroundLow + spread, DefenderSpawner::kGroundHigh - spread);
  return camera->world_to_screen({DefenderSpawner::kColumnX, height}, world.viewport());
}

bool SimBot::TapColumn(eng::World& world, float spread) {
  auto at = ColumnPoint(world, spread);
  if (!at) return false;
  Press(world, *at);
  return true;
}

// True ends the caller's turn; false lets it go on to raise a fighter.
bool SimBot::GreedyPowers(eng::World& world) {
  const auto* powers = world.find_first<Specialpowermanager>();
  const auto* prefs = world.service<PrefsStore>();
  if (!powers || !prefs) return false;
  std::vector<eng::Vec2> enemies;
  for (std::string_view tag : {tags::kAppoSwordman, tags::kAppoBowman, tags::kBShieldman})
    world.for_each_with_tag(tag, [&](eng::GameObject& u) { enemies.push_back(u.transform().position().xy()); });
  const auto* ball = world.find_first<Fireball>();
  if (ball && !ball->thrown() && !ball->exploded()) {
    // Held in the hand: throw once the aim's line crosses the densest group.
    const eng::GameObject* sight = world.find_with_tag(tags::kAimer);
    auto group = DensestGroup(enemies);
    eng::Vec2 hand = ball->transform().position().xy();
    // An exact match on purpose of the test: a ball still moving to its rest place is not thrown,
    // even past the frame limit below.
    bool resting = hand.x == Fireball::kRestX && hand.y == Fireball::kRestY;
    ++aimingFrames_;
    bool on_target = group && sight && resting && AimCrosses(hand, sight->transform().position().xy(), *group);
    // One that cannot be lined up is thrown all the same after a while.
    if (on_target || (resting && aimingFrames_ > 600)) {
      // Cleared before the tap, so if the button is missing the count starts again.
      aimingFrames_ = 0;
      return Tap(world, "throw");
    }
    // Nothing was pressed, but true keeps the bot from deploying while it lines up the throw.
    return true;
  }
  aimingFrames_ = 0;
  if (enemies.empty()) return false;
  int energy = prefs->GetInt(keys::kEnergy);
  bool free = powers->freeEnergy;
  // The dragon goes first when both are affordable. If its button cannot be tapped, the fireball
  // is not tried this frame.
  if (!world.find_with_tag(tags::kDragon) && enemies.size() >= 3 && (free || energy >= powers->dragonCost))
    return Tap(world, "dragon");
  if (!world.find_with_tag(tags::kFireball) && enemies.size() >= 2 && (free || energy >= powers->fireBallCost))
    return Tap(world, "fireball");
  return false;
}

void SimBot::Greedy(eng::World& world) {
  if (!pendingKind_.empty()) {
    // Cleared whether or not the column can be tapped, so a failed placement is dropped, not
    // repeated.
    pendingKind_.clear();
    TapColumn(world, 0.1f);
    return;
  }
  if (powers_ && GreedyPowers(world)) return;
  const auto* stars = world.find_first<StarsDisplay>();
  const auto* spawner = world.find_first<DefenderSpawner>();
  const auto* counter = world.find_first<FightOptimisation>();
  if (!stars || !spawner) return;
  int fighters = counter ? counter->GetNumberOfFighters() : 0;
  if (fighters >= spawner->maxFighter) return;
  // The first affordable kind wins: with 5 stars shieldman (6) is passed over and bowman (4) is
  // tapped.
  for (const UnitChoice& u : kUnits)
    if (stars->GetStar() >= u.cost) {
      if (Tap(world, u.button)) pendingKind_ = u.button;
      return;
    }
}

void SimBot::Random(eng::World& world) {
  // About three taps a second, on anything a player might touch.
  if (eng::draw_int(random_, 0, 19) != 0) return;
  static const std::array<const char*, 13> kControls = {
      "swordsman", "bowman", "shieldman", "attack", "defend", "organised attack", "pause",
      "resume",    "double speed", "double income", "zoom", "close", "continue"};
  static const std::array<const char*, 21> kWithPowers = {
      "swordsman",    "bowman",      "shieldman",     "attack",       "defend",      "organised attack", "pause",
      "resume",       "double speed", "double income", "zoom",         "close",       "continue",         "dragon",
      "fireball",     "throw",       "arrow rain",    "sword legion", "bow legion",  "shield legion",    "mixed legion"};
  int controls = powers_ ? int(kWithPowers.size()) : int(kControls.size());
  int choice = eng::draw_int(random_, 0, controls + 3);
  // Without powers, 0 to 12 is a control, 13 to 15 the column and 16 any point of the viewport;
  // with powers the controls run to 20.
  if (choice < controls) {
    Tap(world, powers_ ? kWithPowers[size_t(choice)] : kControls[size_t(choice)]);
  } else if (choice < controls + 3) {
    TapColumn(world, -0.3f);  // a little outside the band now and then
  } else {
    const eng::Viewport& vp = world.viewport();
    const float x = eng::draw_float(random_, 0, float(vp.width));
    const float y = eng::draw_float(random_, 0, float(vp.height));
    Press(world, {x, y});
  }
}

}  // namespace sl
