#pragma once
#include "platform/core/component.h"

namespace sl {

// Marks a spawn point of a scene; carries no logic.
class Spawner : public eng::Behaviour {};

}  // namespace sl
