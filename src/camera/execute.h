#pragma once
#include "platform/core/component.h"

namespace sl {

// A marker of the scenery with no behaviour of its own.
class Execute : public eng::Behaviour {};

}  // namespace sl
