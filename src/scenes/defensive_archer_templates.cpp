#include "scenes/defensive_archer_templates.h"

#include <string>

#include "base/tags.h"
#include "battle/falling_from_tower.h"
#include "platform/render/sprite.h"
#include "scenes/arrow_templates.h"
#include "scenes/battlefield.h"
#include "units/bradar.h"
#include "units/defensivebow.h"
#include "units/depth_scale.h"
#include "units/gdefensivebow.h"
#include "units/gradard.h"

namespace sl {

namespace {

constexpr float kFigureScale = 0.8f;  // the height of a fighter at mid field
constexpr eng::Vec3 kShoulder{0.04f, 0.66f, 0};
constexpr float kArcherDamage = 20;
// The arrow leaves a little above the line to its target, against its drop.
constexpr float kLift = 2.0f;

}  // namespace

eng::Template DefensiveArcherTemplate(Side side, float feetY) {
  return [side, feetY](eng::World& w) -> eng::GameObject& {
    bool player = side == Side::Player;
    eng::GameObject& holder = w.create(player ? "player defensive archer" : "enemy defensive archer");
    holder.set_tag(std::string(tags::kDefensiveBow));
    holder.add<FallingFromTower>().floorY = kGroundTop;  // archer and platform go down with the tower
    holder.transform().local_scale = {player ? kFigureScale : -kFigureScale, kFigureScale, 1};

    eng::GameObject& balcony = w.create("balcony", &holder);
    auto& plank = balcony.add<eng::Sprite>("effects/archer_balcony.svg", eng::Vec2{1.2f, 0}, eng::Vec2{0.5f, 0.1f});
    plank.order = 20;  // over the figure's feet

    eng::GameObject& aim = BuildArcherArt(holder, side, kShoulder);
    AddArcherAnimator(aim, "ShootArrow");
    eng::GameObject& shot = w.create("shotpoint", &aim);
    shot.transform().set_local_position({0.36f, 0, 0});
    // The enemy's radar turns the aim away from its target; its shot point turns back.
    shot.transform().local_rotation = eng::Quat::from_euler_z(player ? kLift : 180.0f + kLift);

    float launchY = feetY + kShoulder.y * kFigureScale;
    eng::Template arrow = ArrowTemplate(side, DefensiveArrow(launchY, kArcherDamage));
    if (player) {
      aim.add<Gradard>();
      auto& bow = aim.add<Gdefensivebow>();
      bow.arrow = arrow;
      bow.shotpoint = shot.handle();
    } else {
      aim.add<Bradar>();
      auto& bow = aim.add<Defensivebow>();
      bow.arrow = arrow;
      bow.shotpoint = shot.handle();
    }
    // Over the tower it stands on.
    std::vector<eng::Sprite*> sprites;
    holder.get_all_in_children(sprites, true);
    for (eng::Sprite* s : sprites) s->layer = DepthLayer(-4.2f) + 1;
    return holder;
  };
}

}  // namespace sl
