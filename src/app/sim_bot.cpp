#include "app/sim_bot.h"

#include <array>

#include "battle/defender_spawner.h"
#include "battle/fight_optimisation.h"
#include "battle/stars_display.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_query.h"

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
  if (lifting_) {
    in.pointer_held = false;
    in.pointer_up = true;
    lifting_ = false;
    return;
  }
  if (kind_ == Kind::Greedy) Greedy(world);
  else if (kind_ == Kind::Random) Random(world);
}

void SimBot::Press(eng::World& world, eng::Vec2 pixels) {
  eng::InputState& in = world.input();
  in.pointer_down = in.pointer_held = true;
  in.pointer_pixels = pixels;
  lifting_ = true;
}

bool SimBot::Tap(eng::World& world, const std::string& name) {
  auto at = eng::ui::TapPoint(world, name);
  if (!at) return false;
  Press(world, *at);
  return true;
}

std::optional<eng::Vec2> SimBot::ColumnPoint(eng::World& world, float spread) {
  eng::Camera* camera = eng::main_camera(world);
  if (!camera) return std::nullopt;
  std::uniform_real_distribution<float> height(DefenderSpawner::kGroundLow + spread, DefenderSpawner::kGroundHigh - spread);
  return camera->world_to_screen({DefenderSpawner::kColumnX, height(random_)}, world.viewport());
}

bool SimBot::TapColumn(eng::World& world, float spread) {
  auto at = ColumnPoint(world, spread);
  if (!at) return false;
  Press(world, *at);
  return true;
}

void SimBot::Greedy(eng::World& world) {
  if (!pendingKind_.empty()) {
    pendingKind_.clear();
    TapColumn(world, 0.1f);
    return;
  }
  const auto* stars = world.find_first<StarsDisplay>();
  const auto* spawner = world.find_first<DefenderSpawner>();
  const auto* counter = world.find_first<FightOptimisation>();
  if (!stars || !spawner) return;
  int fighters = counter ? counter->GetNumberOfFighters() : 0;
  if (fighters >= spawner->maxFighter) return;
  for (const UnitChoice& u : kUnits)
    if (stars->GetStar() >= u.cost) {
      if (Tap(world, u.button)) pendingKind_ = u.button;
      return;
    }
}

void SimBot::Random(eng::World& world) {
  // About three taps a second, on anything a player might touch.
  std::uniform_int_distribution<int> act(0, 19);
  if (act(random_) != 0) return;
  static const std::array<const char*, 13> kControls = {
      "swordsman", "bowman", "shieldman", "attack", "defend", "organised attack", "pause",
      "resume",    "double speed", "double income", "zoom", "close", "continue"};
  std::uniform_int_distribution<int> pick(0, int(kControls.size()) + 3);
  int choice = pick(random_);
  if (choice < int(kControls.size())) {
    Tap(world, kControls[size_t(choice)]);
  } else if (choice < int(kControls.size()) + 3) {
    TapColumn(world, -0.3f);  // a little outside the band now and then
  } else {
    const eng::Viewport& vp = world.viewport();
    std::uniform_real_distribution<float> x(0, float(vp.width)), y(0, float(vp.height));
    Press(world, {x(random_), y(random_)});
  }
}

}  // namespace sl
