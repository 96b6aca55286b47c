#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Shows the best medal of every level on its map button.
class Medals : public eng::Behaviour {
 public:
  std::string Button;  // set in the scene: art of a button without a medal
  std::string golds;   // set in the scene: art of a button with that medal
  std::string silver;
  std::string bronze;
  std::vector<eng::ObjectHandle> Buttons;  // set in the scene: the buttons' images, in level order

  void Update() override;
};

}  // namespace sl
