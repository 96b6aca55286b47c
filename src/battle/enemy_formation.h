#pragma once
#include "platform/core/component.h"

namespace sl {

// The enemy's defensive formation controllers (on the match manager object) derive
// from this, so the commander can hold or release the enemy's ranks.
class EnemyDefenceFormation : public eng::Behaviour {};

}  // namespace sl
