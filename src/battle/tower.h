#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Marks a tower object of a scene; nothing reads it.
class Tower : public eng::Behaviour {
 public:
  eng::ObjectHandle bossTower;  // set in the scene
};

}  // namespace sl
