#pragma once
#include <span>
#include <string>

#include "platform/core/component.h"

namespace sl {

// A unit's own sounds, called by its clips: the blow and the death. The switch is
// read when a sound is due, not polled every frame by every fighter.
class SoundEffects : public eng::Behaviour {
 public:
  std::string die;   // set in the unit template
  std::string stab;  // set in the unit template

  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {eng::Op<&SoundEffects::DeathSound>("DeathSound"),
                                               eng::Op<&SoundEffects::SwordSound>("SwordSound")};
    return table;
  }

  void DeathSound();
  void SwordSound();
};

}  // namespace sl
