#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// A short side-to-side shake that tells the player a tap was refused (too few
// stars, a full army, a locked level). It moves the object's on-screen rectangle
// when it has one, its transform otherwise, and always puts it back where it was.
class RefusalShake : public eng::Behaviour {
 public:
  float amplitude = 14;     // reference pixels on a UI rectangle, world units otherwise
  float duration = 0.35f;   // seconds of real time, so a paused game still answers
  float swings = 3;         // full left-right swings over the duration

  void Shake();
  bool Shaking() const { return elapsed_ >= 0; }
  void Update() override;
  void on_active_changed(bool active) override;

 private:
  float Position() const;
  void SetPosition(float x);
  void Apply(float offset);

  float elapsed_ = -1;  // below 0: at rest
  float rest_ = 0;      // where the object stood when the shake began
};

// Shakes `target` if it carries a RefusalShake; false when it carries none.
bool ShakeRefused(eng::World& world, eng::ObjectHandle target);

}  // namespace sl
