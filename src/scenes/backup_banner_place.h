#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Where the enemy's backup banner shows: high in the sky, or, where the power buttons
// stand there (about 4:3, in two rows under the centre pieces), just under them, so it
// never hides a button while it shows.
class BackupBannerPlace : public eng::Behaviour {
 public:
  eng::ObjectHandle banner;  // set in the scene
  float skyY = 0;            // the banner's place from the top when nothing is in the way
  float gap = 12;

  void Start() override { Update(); }
  void Update() override;
};

}  // namespace sl
