#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// On the stars box: it glows while the stars are full (they stop growing above 6,
// so stars not spent are lost), and a tap on it says so for a few seconds.
class StarsFullNotice : public eng::Behaviour {
 public:
  static constexpr int kFullStars = 6;
  static constexpr double kNoteSeconds = 3;
  eng::ObjectHandle glow;  // set in the scene: an image behind the count
  eng::ObjectHandle note;  // set in the scene: the line a tap shows

  void Update() override;
  void Tell();
  bool full() const { return full_; }

 private:
  bool full_ = false;
  double noteUntil_ = -1;
};

}  // namespace sl
