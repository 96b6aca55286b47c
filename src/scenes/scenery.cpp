#include "scenes/scenery.h"

#include <string>

#include "base/tags.h"
#include "camera/background_scroller.h"
#include "camera/bad_boat.h"
#include "camera/bezier_follow.h"
#include "camera/birds.h"
#include "camera/environement_manager.h"
#include "camera/good_boat.h"
#include "camera/route.h"
#include "platform/render/sprite.h"
#include "scenes/fit_to_view.h"

namespace sl {

namespace {

// Draw layers: behind the hills' front (-200) the clouds; the lake and its boats
// in front of the hills, behind the field (-100); the birds over the lake.
constexpr int kCloudLayer = -290;
constexpr int kLakeLayer = -160;
constexpr int kBoatLayer = -150;
constexpr int kBirdLayer = -140;

constexpr eng::Vec2 kBoatSize{0.9f, 0.765f};
constexpr float kBoatsStopAt = 2.6f;

eng::GameObject& Art(eng::World& w, const std::string& name, const char* art, eng::Vec3 at, eng::Vec2 size, eng::Vec2 pivot,
                     int layer, eng::GameObject* parent = nullptr) {
  eng::GameObject& o = w.create(name, parent);
  o.transform().set_local_position(at);
  o.add<eng::Sprite>(art, size, pivot).layer = layer;
  return o;
}

eng::GameObject& Lake(eng::World& w, float top, float bottom, float half_width) {
  constexpr float kTile = 19.2f;
  eng::GameObject& lake = w.create("lake");
  for (float x = -half_width; x < half_width; x += kTile)
    Art(w, "lake water", "scenery/water.svg", {x + kTile / 2, top, 4}, {kTile, top - bottom}, {0.5f, 0}, kLakeLayer, &lake);
  return lake;
}

template <class Fleet>
void Boat(eng::World& w, std::string_view tag, const char* art, eng::Vec3 at, bool faces_left) {
  eng::GameObject& boat = w.create(std::string(tag));
  boat.set_tag(std::string(tag));
  boat.transform().set_local_position(at);
  boat.add<Fleet>().distance = kBoatsStopAt;
  // A boat turns to face its attack point; one sailing left turns half round, so
  // its art is drawn upside down to sit upright then.
  eng::GameObject& hull = Art(w, "hull", art, {}, kBoatSize, {0.5f, 0.9f}, kBoatLayer, &boat);
  if (faces_left) hull.transform().local_scale = {1, -1, 1};
}

// The two fleets start `span` either side of `meet_x` and sail to meet there.
void Fleets(eng::World& w, float water_y, float span, float meet_x = 0) {
  Boat<GoodBoat>(w, tags::kGoodBoat, "scenery/good_boat.svg", {meet_x - span, water_y + 0.35f, 0}, false);
  Boat<GoodBoat>(w, tags::kGoodBoat, "scenery/good_boat.svg", {meet_x - span - 2.5f, water_y + 0.1f, 0}, false);
  Boat<BadBoat>(w, tags::kBadBoat, "scenery/bad_boat.svg", {meet_x + span, water_y + 0.25f, 0}, true);
  Boat<BadBoat>(w, tags::kBadBoat, "scenery/bad_boat.svg", {meet_x + span + 3.0f, water_y, 0}, true);
}

eng::Template BirdTemplate() {
  return [](eng::World& w) -> eng::GameObject& {
    eng::GameObject& bird = w.create("bird");
    bird.add<eng::Sprite>("scenery/bird.svg", eng::Vec2{4.0f, 2.0f}).layer = kBirdLayer;
    auto& flight = bird.add<Birds>();
    flight.wingPoses = {"scenery/bird.svg", "scenery/bird_level.svg", "scenery/bird_down.svg", "scenery/bird_level.svg"};
    flight.beatsPerSecond = 3;
    return bird;
  };
}

void Flocks(eng::World& w, float from_x) {
  eng::GameObject& spawner = w.create("Environement Manager");
  spawner.transform().set_local_position({from_x, 0, 0});
  spawner.add<EnvironementManager>().birds = BirdTemplate();
}

// A hawk circling high over the field on two routes that join into a loop.
void Hawk(eng::World& w, eng::Vec2 centre, float rx, float ry) {
  eng::GameObject& hawk = Art(w, "hawk", "scenery/bird.svg", {centre.x - rx, centre.y, 0}, {0.9f, 0.45f}, {0.5f, 0.5f},
                              kBirdLayer);
  auto& follow = hawk.add<BezierFollow>();
  follow.speedModifier = 0.06f;
  const eng::Vec2 legs[2][4] = {
      {{centre.x - rx, centre.y}, {centre.x - rx, centre.y + ry * 1.3f}, {centre.x + rx, centre.y + ry * 1.3f}, {centre.x + rx, centre.y}},
      {{centre.x + rx, centre.y}, {centre.x + rx, centre.y - ry * 1.3f}, {centre.x - rx, centre.y - ry * 1.3f}, {centre.x - rx, centre.y}}};
  for (int r = 0; r < 2; ++r) {
    eng::GameObject& route = w.create("route " + std::to_string(r));
    auto& curve = route.add<Route>();
    for (int i = 0; i < 4; ++i) {
      eng::GameObject& point = w.create("point " + std::to_string(i), &route);
      point.transform().set_local_position({legs[r][i].x, legs[r][i].y, 0});
      curve.controlPoints.push_back(point.handle());
    }
    follow.routes.push_back(route.handle());
  }
}

void Clouds(eng::World& w, eng::GameObject& camera, float y, eng::Vec2 size) {
  eng::GameObject& clouds = Art(w, "clouds", "scenery/clouds.svg", {0, y, 9}, size, {0.5f, 0.5f}, kCloudLayer, &camera);
  clouds.add<BackgroundScroller>().backgroundScrollSpeed = 0.004f;
}

}  // namespace

void AddBattleScenery(eng::World& w, eng::GameObject& camera) {
  // The field's art covers everything below -2.61; the lake shows above it.
  constexpr float kLakeTop = -1.55f, kLakeBottom = -2.75f;
  Lake(w, kLakeTop, kLakeBottom, 38.4f);
  Fleets(w, -2.35f, 14.0f);
  Flocks(w, 15);
  Hawk(w, {0, 2.2f}, 6, 0.8f);
  Clouds(w, camera, 3.6f, {20.0f, 2.0f});
}

void AddMenuScenery(eng::World& w, eng::GameObject& camera) {
  // Laid out for the 1920x1080 screen at 100 px a unit.
  Art(w, "sky", "background/sky.svg", {0, 0, 10}, {24.5f, 13.8f}, {0.5f, 0.5f}, -300, &camera).add<FitToView>();
  Clouds(w, camera, 3.6f, {24.5f, 4.6f});
  Art(w, "hills", "background/hills.svg", {0, -3.9f, 5}, {30.1f, 4.7f}, {0.5f, 1.0f}, -200);
  // Lake and ground as wide as a 21:9 view (25.6 units) and a little more.
  Lake(w, -2.55f, -3.5f, 27.0f);
  // They meet between the main buttons and the enemy's tower, not behind the buttons.
  Fleets(w, -3.1f, 11.0f, 4.5f);
  // Deep enough for the taller view of a 4:3 screen (down to -7.2).
  Art(w, "ground", "background/ground.svg", {0, -3.35f, 1}, {27.0f, 4.2f}, {0.5f, 0.0f}, -100);
  Art(w, "player tower", "towers/player_tower.svg", {-7.6f, -4.3f, 0}, {3.2f, 7.2f}, {0.5f, 1.0f}, -50);
  Art(w, "enemy tower", "towers/enemy_tower.svg", {7.6f, -4.3f, 0}, {3.2f, 7.2f}, {0.5f, 1.0f}, -50);
  Flocks(w, 12);
  // High over the player's tower, clear of the title.
  Hawk(w, {-7.4f, 4.4f}, 1.4f, 0.45f);
}

}  // namespace sl
