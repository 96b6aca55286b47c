#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace eng {

class GameObject;

// The live objects of one tag, in the tag's order, and where each stands: a
// search over a crowd reads a few arrays instead of walking every object and its
// parents. The places are kept coordinate by coordinate, so a search can score
// several bodies at once. Read through `World::roster`, which brings it up to date first.
//
// An object at the top of the scene, or one at no offset on such an object (a
// unit's body on its root), has its place written into the roster whenever that
// top object moves. Any other shape is worked out again on every read. Who is on
// the roster, and which shape each has, is made again after the tag's members
// change, come or go, or are moved between parents.
class TagRoster {
 public:
  const std::vector<ObjectHandle>& handles() const { return handles_; }
  const std::vector<float>& xs() const { return xs_; }
  const std::vector<float>& ys() const { return ys_; }
  const std::vector<float>& zs() const { return zs_; }
  Vec3 position(size_t i) const { return {xs_[i], ys_[i], zs_[i]}; }
  size_t size() const { return handles_.size(); }
  // Changes each time the roster is made again, and no two rosters of any world
  // share one: the same version, the same members in the same order.
  uint64_t version() const { return stamp_; }

  // Where an object stands, as the roster reads it.
  static Vec3 place_of(const GameObject& o);

 private:
  friend class World;
  friend class GameObject;
  // A member's own offset is what its shape relies on: a move of it remakes the roster.
  static constexpr uint32_t kShape = UINT32_MAX;

  void invalidate() { stale_ = true; }
  void refresh(const std::vector<GameObject*>& tagged);
  void rebuild(const std::vector<GameObject*>& tagged);
  bool watch(GameObject& o, uint32_t entry);
  void on_moved(GameObject& o);
  void on_reshaped(GameObject& o);
  void place(size_t i, Vec3 p) {
    xs_[i] = p.x;
    ys_[i] = p.y;
    zs_[i] = p.z;
  }

  bool stale_ = true;
  uint64_t stamp_ = 0;
  std::vector<ObjectHandle> handles_;
  std::vector<float> xs_, ys_, zs_;
  // Members whose place is worked out on each read, and their entries.
  std::vector<GameObject*> worked_out_;
  std::vector<uint32_t> worked_out_entry_;
};

}  // namespace eng
