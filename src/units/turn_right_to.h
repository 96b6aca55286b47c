#pragma once
#include "platform/core/math.h"

namespace eng {
class Transform;
}

namespace sl {

// Turns an object about the forward axis so that its right direction points along
// `dir` in world space; a zero direction leaves it as it is.
void TurnRightTo(eng::Transform& t, eng::Vec2 dir);

}  // namespace sl
