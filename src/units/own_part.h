#pragma once
// A part of a fighter's own object tree (its animator, its body's health), found
// once: the unit's steps read it every frame, and a look-up by type costs more
// than the rest of a step. Read as none once the part's object is gone.
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

template <class T>
class OwnPart {
 public:
  T* get(const eng::GameObject& unit) {
    if (!found_) {
      found_ = true;
      part_ = unit.get_in_children<T>();
      if (part_) holder_ = part_->object().handle();
    }
    return part_ && unit.world().get(holder_) ? part_ : nullptr;
  }

 private:
  bool found_ = false;
  T* part_ = nullptr;
  eng::ObjectHandle holder_;
};

}  // namespace sl
