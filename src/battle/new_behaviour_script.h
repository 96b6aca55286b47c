#pragma once
#include "platform/core/component.h"

namespace sl {

// A leftover marker on some scene objects; carries no logic.
class NewBehaviourScript : public eng::Behaviour {};

}  // namespace sl
