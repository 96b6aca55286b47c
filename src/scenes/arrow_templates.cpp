/*
 * Holds the flight numbers of the two kinds of arrow and builds the template that turns them into
 * objects. Each arrow is a root with the body, trigger and flight behaviour, and two child
 * pictures, of which the stuck one starts hidden. The side picks the angle, the collision layers
 * and the behaviour type.
 */
#include "scenes/arrow_templates.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "scenes/battlefield.h"
#include "scenes/unit_templates.h"
#include "units/barrow.h"
#include "units/depth_scale.h"
#include "units/garrow.h"

namespace sl {

namespace {

// Garrow and Barrow need no common base here, only the same three field names.
template <class Flight>
void Configure(eng::GameObject& root, const ArrowFlightSpec& spec) {
  auto& f = root.add<Flight>();
  f.arrowSpeed = spec.arrowSpeed;
  f.freezY = spec.freezY;
  f.dammage = spec.dammage;
}

}  // namespace

ArrowFlightSpec BowmanArrow(float dammage) { return {9.0f, 0.6f, 0.5f, dammage}; }

// The drop is measured from the launch height, so launchY cancels out: the arrow sticks at launchY
// - freezY, which is kGroundBottom - 0.1 for a tower of any height.
ArrowFlightSpec DefensiveArrow(float launchY, float dammage) {
  return {14.0f, launchY - kGroundBottom + 0.1f, 0.25f, dammage};
}

eng::Template ArrowTemplate(Side side, ArrowFlightSpec spec) {
  // Side and spec are captured by value, because the template runs long after this call has
  // returned.
  return [side, spec](eng::World& w) -> eng::GameObject& {
    bool player = side == Side::Player;
    eng::GameObject& root = w.create(player ? "player arrow" : "enemy arrow");
    int layer = DepthLayer(kGroundBottom) + 1;  // over the fighters it flies past

    eng::GameObject& flight = w.create("flight", &root);
    auto& s = flight.add<eng::Sprite>("effects/arrow.svg", eng::Vec2{0.45f, 0}, eng::Vec2{0.5f, 0.5f});
    s.layer = layer;
    // The stuck art is drawn upright; it turns back from the stuck angle of its side.
    eng::GameObject& stuck = w.create("stuck", &root);
    stuck.transform().local_rotation = eng::Quat::from_euler_z(player ? 20.0f : 140.0f);
    if (!player) stuck.transform().local_scale = {-1, 1, 1};
    auto& st = stuck.add<eng::Sprite>("effects/arrow_stuck.svg", eng::Vec2{0.32f, 0}, eng::Vec2{32.0f / 48, 40.0f / 48});
    st.layer = layer;
    stuck.SetActive(false);

    auto& rb = root.add<eng::RigidBody>(eng::BodyType::Dynamic);
    rb.set_gravity_scale(spec.gravityScale);
    rb.set_freeze_rotation(true);
    rb.sweep = true;  // fast: never through a body between two steps
    auto& shape = eng::Collider::Box(root, {0.3f, 0.06f}, {}, true);
    shape.category = player ? layers::kPlayerShot : layers::kEnemyShot;
    shape.mask = player ? uint16_t(layers::kEnemyBody | layers::kTower) : uint16_t(layers::kPlayerBody | layers::kTower);
    if (player)
      Configure<Garrow>(root, spec);
    else
      Configure<Barrow>(root, spec);
    return root;
  };
}

}  // namespace sl
