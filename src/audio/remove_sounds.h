#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// A music or sound toggle: its icon follows the stored switch every frame.
class RemoveSounds : public eng::Behaviour {
 public:
  bool music = false;    // set in the scene: the music toggle, else the sound toggle
  eng::ObjectHandle on;  // set in the scene
  eng::ObjectHandle off;  // set in the scene

  void Update() override;
  // Only "Music" and "Sounds" are switches; any other key changes nothing.
  void Mute(std::string_view path);
  void UnMute(std::string_view path);
  // The button's tap: mute when on, unmute when off.
  void Toggle();

 private:
  void Show(bool is_off);
};

}  // namespace sl
