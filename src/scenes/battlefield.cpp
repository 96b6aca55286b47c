/*
 * Builds the backdrop and camera of a battle, and the two-state art of a tower. Still pictures go
 * through one sprite helper and are separated by layer numbers, while the sky is parented to the
 * camera and resized with its view. A tower part holds both of its pictures from the start, and
 * its animator switches between them.
 */
#include "scenes/battlefield.h"

#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "scenes/fit_to_view.h"
#include "scenes/scenery.h"
#include "scenes/sound_controls.h"
#include "scenes/unit_rig.h"
#include "units/depth_scale.h"

namespace sl {

namespace {

constexpr int kSkyLayer = -300;
constexpr int kHillsLayer = -200;
constexpr int kGroundLayer = -100;

// Ground art: 1920x480 with its grass from 40 to 330 px; the grass spans the
// fighters' band from -3.0 to -5.8.
constexpr float kGroundPxPerUnit = 290.0f / 2.8f;
constexpr float kGroundW = 1920.0f / kGroundPxPerUnit;
constexpr float kGroundH = 480.0f / kGroundPxPerUnit;
// Top edge of the art, 40 px or about 0.39 units above the grass: about -2.61. Pixel row 330 then
// lands at -5.8, the lower end of the band.
constexpr float kGroundArtTop = -3.0f + 40.0f / kGroundPxPerUnit;

void Scenery(eng::World& w, const char* name, const char* art, eng::Vec3 at, eng::Vec2 size, eng::Vec2 pivot, int layer,
             eng::GameObject* parent = nullptr) {
  eng::GameObject& o = w.create(name, parent);
  o.transform().set_local_position(at);
  auto& s = o.add<eng::Sprite>(art, size, pivot);
  s.layer = layer;
}

}  // namespace

eng::GameObject& BuildBattlefield(eng::World& w, const LevelRow& row) {
  eng::GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.transform().set_local_position(row.zoomInCoord);
  cam.add<eng::Camera>().half_height = 2.5f;
  auto& body = cam.add<eng::RigidBody>(eng::BodyType::Kinematic);
  body.set_gravity_scale(0);
  AddEars(cam);
  AddBattleMusic(cam);
  // The sky travels with the camera and fills its view.
  Scenery(w, "sky", "background/sky.svg", {0, 0, 10}, {24.5f, 13.8f}, {0.5f, 0.5f}, kSkyLayer, &cam);
  // Scenery returns nothing, so the sky is fetched as the camera's newest child. Parenting
  // anything else to the camera before this line would give that object the FitToView instead.
  cam.children().back()->add<FitToView>();
  AddBattleScenery(w, cam);

  // Each hill tile is 4.2 * 6.4 = 26.88 units wide, so three reach about 40 units to either side
  // of x = 0. Their foot at -3.1 lies below the ground art's top at about -2.61, where the ground
  // layer covers it.
  constexpr float kHillsH = 4.2f, kHillsW = kHillsH * 3840.0f / 600.0f;
  for (int i = -1; i <= 1; ++i)
    Scenery(w, "hills", "background/hills.svg", {float(i) * kHillsW, -3.1f, 5}, {kHillsW, kHillsH},
            {0.5f, 1.0f}, kHillsLayer);
  for (int i = -2; i <= 2; ++i)
    Scenery(w, "ground", "background/ground.svg", {float(i) * kGroundW, kGroundArtTop, 1}, {kGroundW, kGroundH},
            {0.5f, 0.0f}, kGroundLayer);
  // Dirt below the strip, for tall zoomed-out views; it starts a little inside the
  // strip's own dirt so no seam shows.
  Scenery(w, "deep ground", "background/deep_ground.svg", {0, kGroundArtTop - kGroundH + 0.2f, 1}, {120, 20},
          {0.5f, 0.0f}, kGroundLayer - 1);
  return cam;
}

eng::GameObject& BuildTowerPart(eng::World& w, eng::GameObject& tower, bool player) {
  eng::GameObject& part = w.create(player ? "player tower art" : "enemy tower art", &tower);
  const char* standing = player ? "towers/player_tower.svg" : "towers/enemy_tower.svg";
  const char* fallen = player ? "towers/player_tower_fallen.svg" : "towers/enemy_tower_fallen.svg";
  int layer = DepthLayer(kTowerBaseY);
  for (const char* art : {standing, fallen}) {
    // This compares pointers, not text, which works because the loop walks the values of these
    // same two variables. The object names must match the clip tracks below.
    eng::GameObject& o = w.create(art == standing ? "standing" : "fallen", &part);
    auto& s = o.add<eng::Sprite>(art, kTowerArtSize, eng::Vec2{0.5f, 1.0f});
    s.layer = layer;
    if (art == fallen) o.SetActive(false);
  }
  auto& anim = part.add<eng::Animator>();
  anim.real_time = true;  // the collapse plays on after the battle freezes
  eng::Clip up{"standing", 1, true, {}, {}};
  up.track("standing", eng::PoseProperty::Active, {{0, 1}}).track("fallen", eng::PoseProperty::Active, {{0, 0}});
  // The swap happens at 0.2 s, just as the 0.15 dip that bottoms out at 0.1 s has returned to
  // zero.
  eng::Clip down{"fallen", 0.4f, false, {}, {}};
  down.track("standing", eng::PoseProperty::Active, {{0, 1}, {0.2f, 0}})
      .track("fallen", eng::PoseProperty::Active, {{0, 0}, {0.2f, 1}})
      .track("", eng::PoseProperty::PositionY, {{0, 0}, {0.1f, -0.15f}, {0.2f, 0}});
  anim.add_state("standing", up);
  anim.add_state("fallen", down);
  // No transition leads back to "standing", so a collapse is final for this part.
  anim.add_transition({"", "fallen", {{"Destroyed", true}}, 10, false});
  return part;
}

}  // namespace sl
