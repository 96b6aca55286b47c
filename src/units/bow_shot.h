#pragma once
// The shooting both sides' bowmen share: hands the unit's walk (`Mover`) a target
// in range that carries `PreyHealth`, looses arrows when the attack clip says so,
// and marks the unit dead once its own `OwnHealth` runs out.
// `gbowman` and `bowman` are this shooting with their side's types.
#include "platform/animation/animator.h"
#include "units/own_part.h"
#include <span>
#include <string_view>

#include "base/unit_roles.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace eng {
class Animator;
}

namespace sl {

template <class Role, class Mover, class OwnHealth, class PreyHealth>
class BowShot : public Role {
 public:
  eng::Template arrow;          // set in the unit template
  eng::ObjectHandle shotpoint;  // set in the unit template
  float health = 0;
  eng::Animator* animator = nullptr;
  float distance = 5;

  void Start() override;
  void Update() override;
  // The operations its clips call.
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {
        eng::Op<&BowShot::ShootArrow>("ShootArrow"),
    };
    return table;
  }
  void ShootArrow();

 private:
  OwnPart<OwnHealth> own_;
  OwnPart<eng::Animator> anim_;
};

}  // namespace sl
