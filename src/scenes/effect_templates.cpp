/*
 * Supplies a template that creates a fresh smoke object on each call. The clip moves and scales
 * the child sprite, while the animator and DestroyOnCue sit on the root, so the closing event
 * removes the whole effect.
 */
#include "scenes/effect_templates.h"

#include "platform/animation/animator.h"
#include "platform/render/sprite.h"
#include "scenes/destroy_on_cue.h"
#include "scenes/unit_rig.h"
#include "units/depth_scale.h"

namespace sl {

eng::Template SmokeTemplate() {
  return [](eng::World& w) -> eng::GameObject& {
    eng::GameObject& root = w.create("smoke");
    eng::GameObject& puff = w.create("puff", &root);
    auto& s = puff.add<eng::Sprite>("effects/cloud.svg", eng::Vec2{3.0f, 0}, eng::Vec2{0.5f, 0.5f});
    s.color = eng::Color::rgb(0x8A8580, 210);
    s.layer = DepthLayer(-6.0f);  // in front of the tower it rises from
    root.add<DestroyOnCue>();
    auto& anim = root.add<eng::Animator>();
    anim.real_time = true;  // the smoke drifts on after the battle freezes
    // Over 3 s the puff climbs 2.2 units and its 3.0 width grows from 1.5 to 4.8. The event must
    // stay within the clip's length, or the object would remain.
    eng::Clip rise{"rise", 3.0f, false, {}, {}};
    rise.track("puff", eng::PoseProperty::PositionY, {{0, 0}, {3.0f, 2.2f}})
        .track("puff", eng::PoseProperty::ScaleX, {{0, 0.5f}, {3.0f, 1.6f}})
        .track("puff", eng::PoseProperty::ScaleY, {{0, 0.5f}, {3.0f, 1.6f}})
        .event(3.0f, "Destroy");
    anim.add_state("rise", rise);
    return root;
  };
}

}  // namespace sl
