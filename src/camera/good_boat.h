#pragma once
#include "base/tags.h"
#include "camera/boat.h"

namespace sl {

// A boat of the player's fleet: it seeks the enemy's boats.
class GoodBoat : public Boat {
 protected:
  std::string_view EnemyTag() const override { return tags::kBadBoat; }
};

}  // namespace sl
