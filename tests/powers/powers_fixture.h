#pragma once
// A headless battle world for the special powers: a store, a camera with its
// zoom, and the match manager with the power manager.
#include <string>

#include "../battle/battle_fixture.h"
#include "base/prefs_keys.h"
#include "battle/scropts_manager.h"
#include "camera/camerashake.h"
#include "camera/zomm_in_and_out.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "powers/fired.h"
#include "powers/specialpowermanager.h"

namespace sltest {

struct PowersWorld : BattleWorld {
  eng::GameObject& cam = w.create("main camera");
  eng::GameObject& managerObject = w.create("match manager");
  sl::ScroptsManager& manager = managerObject.add<sl::ScroptsManager>();
  sl::Specialpowermanager& powers = managerObject.add<sl::Specialpowermanager>();

  PowersWorld() {
    cam.set_tag("MainCamera");
    cam.add<eng::Camera>().half_height = 2.5f;
    cam.add<eng::RigidBody>(eng::BodyType::Kinematic).set_gravity_scale(0);
    auto& zoom = cam.add<sl::ZommInAndOut>();
    zoom.zoommedIn = true;
    zoom.zoomInCoord = {-9.5f, -3.9f, -10};
    zoom.zoomOutCoord = {0, -1.2f, -10};
    cam.transform().set_local_position(zoom.zoomInCoord);
    powers.fireBallCost = 6;
    powers.dragonCost = 10;
  }

  // A shop panel as the battle screen has it: the tagged object stays active, its
  // canvas opens.
  eng::GameObject& shopPanel(const std::string& tag) {
    eng::GameObject& root = w.create(tag + " panel");
    root.set_tag(tag);
    eng::GameObject& canvas = w.create(tag + " canvas", &root);
    canvas.add<eng::Canvas>();
    canvas.SetActive(false);
    return root;
  }
  static bool canvasOpen(const eng::GameObject& panel) { return panel.children().front()->active_self(); }

  // An enemy unit whose body carries the burning effect, as the templates build it.
  eng::GameObject& enemyUnit(eng::Vec3 at, float health = 100) {
    eng::GameObject& root = unit<sl::defender>("Apposwordman", health);
    root.transform().set_local_position(at);
    eng::GameObject& body = *root.children().front();
    eng::GameObject& burn = w.create("burning", &body);
    burn.add<sl::Fired>();
    burn.SetActive(false);
    body.get<sl::defender>()->fire = burn.handle();
    return root;
  }
  static eng::GameObject& bodyOf(eng::GameObject& unit) { return *unit.children().front(); }
  static float healthOf(eng::GameObject& unit) { return bodyOf(unit).get<sl::defender>()->health; }
  static eng::GameObject& burnOf(eng::GameObject& unit) { return *bodyOf(unit).children().front(); }

  // Gone for good: looked up by a handle taken while it stood.
  bool gone(eng::ObjectHandle h) const { return w.get(h) == nullptr; }
  int energy() const { return prefs.GetInt(sl::keys::kEnergy); }
  void start() {
    w.flush_awake();
    frames(1);
  }
};

}  // namespace sltest
