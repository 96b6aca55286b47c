#pragma once
#include "base/tags.h"
#include "camera/boat.h"

namespace sl {

// A boat of the enemy's fleet: it seeks the player's boats.
class BadBoat : public Boat {
 protected:
  std::string_view EnemyTag() const override { return tags::kGoodBoat; }
};

}  // namespace sl
