#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace sl {

// The menus' music: one player for the whole run. Each menu scene holds a copy;
// the first persists, later copies remove themselves, and a player left switched
// off by a battle is replaced by the next menu's copy.
class Musicplayer : public eng::Behaviour {
 public:
  bool play = false;
  float volume = 0.25f;
  int timeToWait = 0;  // set in the scene
  eng::AudioSource* _as = nullptr;  // on this object
  std::vector<std::string> menuMusics;  // set in the scene

  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {eng::Op<&Musicplayer::changeClip>("changeClip")};
    return table;
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void changeClip();

 private:
  eng::Sequence Tracks();
};

}  // namespace sl
