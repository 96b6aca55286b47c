#pragma once
#include <span>
#include <string>

#include "platform/core/component.h"

namespace sl {

// The fireball's explosion: its sound once when it first shows, at any sound
// setting; its clip's end removes it.
class Explode : public eng::Behaviour {
 public:
  static constexpr float kVolume = 0.2f;

  std::string ac;  // set in the template: the explosion clip

  void Start() override;
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {eng::Op<&Explode::Destroy>("Destroy")};
    return table;
  }
  void Destroy();
};

}  // namespace sl
