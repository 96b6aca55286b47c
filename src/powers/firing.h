#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace sl {

// The dragon's flame and roars, on a trigger under the dragon: an enemy below it
// lights the flame; 3.5 s after any enemy leaves, the flame goes out.
class Firing : public eng::Behaviour {
 public:
  static constexpr float kFlameOutSeconds = 3.5f;
  static constexpr float kRoarChangeSeconds = 3;

  float vol = 0.08f;
  int soundIndexe = 0;
  eng::AudioSource* _as = nullptr;
  eng::ObjectHandle Fire;  // set in the template: the flame, tagged "Fire"
  eng::Animator* animator = nullptr;
  std::vector<std::string> dragonRoaor;  // set in the template: clip names
  bool play = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::GameObject& other) override;
  void OnTriggerExit(eng::GameObject& other) override;

  void FireSound();
  void Play();
  eng::Sequence ChangeSound();
  eng::Sequence StopFirng();

 private:
  // One that left: the flame goes out 3.5 s later; a unit that is still there
  // catches fire as it leaves.
  void Left(eng::GameObject* enemy);
  // The enemy bodies in the trigger now; a removed one sends no end of contact,
  // so one that is gone counts as having left.
  std::vector<eng::ObjectHandle> touching_;
};

}  // namespace sl
