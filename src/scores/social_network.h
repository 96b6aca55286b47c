#pragma once
#include "platform/core/component.h"

namespace sl {

// The menu's buttons to the maker's pages, opened in the system browser.
class SocialNetwork : public eng::Behaviour {
 public:
  void OpenFacebook();
  void OpenYoutube();
};

}  // namespace sl
