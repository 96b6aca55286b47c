#pragma once
// A battle world with real fighters from their templates, placed at given points.
#include "../battle/battle_fixture.h"
#include "battle/dye_or_walk.h"
#include "scenes/arrow_templates.h"
#include "scenes/unit_templates.h"
#include "units/depth_scale.h"

namespace sltest {

struct UnitsWorld : BattleWorld {
  eng::GameObject& place(sl::Side side, sl::UnitKind kind, float x, float y, int level = 0) {
    return w.instantiate(sl::UnitTemplate(side, kind, level), {x, y, 0});
  }
  // A fighter of the enemy that only stands and takes blows (its own fighting off).
  eng::GameObject& dummy(float x, float y, float health = 100) {
    eng::GameObject& u = place(sl::Side::Enemy, sl::UnitKind::Bowman, x, y);
    for (const auto& c : u.components())
      if (auto* b = dynamic_cast<eng::Behaviour*>(c.get()); b && !dynamic_cast<sl::DepthScale*>(b)) b->enabled = false;
    body(u)->get<sl::defender>()->health = health;
    return u;
  }
  // The roster the battle runs every frame: units at 0 health die under every order.
  void roster() { w.create("roster").add<sl::DyeOrWalk>(); }

  static eng::GameObject* body(eng::GameObject& unit) { return unit.find_child("body"); }
  static float enemyHealth(eng::GameObject& unit) { return body(unit)->get<sl::defender>()->health; }
  static float playerHealth(eng::GameObject& unit) { return body(unit)->get<sl::gdefender>()->health; }
  eng::GameObject& arrow(sl::Side side, eng::Vec3 at, float degrees, sl::ArrowFlightSpec spec) {
    return w.instantiate(sl::ArrowTemplate(side, spec), at, eng::Quat::from_euler_z(degrees));
  }
  bool alive(eng::ObjectHandle h) const { return w.get(h) != nullptr; }
};

}  // namespace sltest
