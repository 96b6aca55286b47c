#pragma once
#include "platform/core/handle.h"

namespace eng {
class GameObject;
}

namespace sl {

// The pause panel's "Controls" page: every key and controller button, over the
// panel until it is closed. Returns its root, hidden.
eng::ObjectHandle BuildControlsPage(eng::GameObject& canvas);

}  // namespace sl
