#pragma once
#include <cstdint>

#include "platform/core/component.h"

namespace sl {

// Level 1 teaches itself: on a HUD plate with a label child, one short hint at a time
// (choose a unit, place it on the column, keep raising fighters as stars come, give an
// order, what the powers are, zoom and drag the field), each gone once done. Winning level 1 stores keys::kFirstBattleHints; after that, or once
// level 1 is won in either mode's records, no hint shows.
class FirstBattleHints : public eng::Behaviour {
 public:
  static constexpr int kSteps = 6;
  static constexpr float kOrderHintSeconds = 12;  // a hint nobody acts on goes after this
  static constexpr int kArmyHintFighters = 3;     // raised in all: the player has the loop
  static constexpr float kPowersHintSeconds = 8;
  static constexpr uint8_t kPlateAlpha = 190;  // the plate's see-through dark

  void Start() override;
  void Update() override;
  int step() const { return step_; }
  static const char* HintText(int step);

 private:
  bool Done(int step);
  void Show();
  int step_ = 0;
  float shown_ = 0;
  float cameraX_ = 0;
};

}  // namespace sl
