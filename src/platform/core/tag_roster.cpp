#include "platform/core/tag_roster.h"

#include <atomic>

#include "platform/core/object.h"

namespace eng {

Vec3 TagRoster::place_of(const GameObject& o) {
  // The common case first: a body at no offset on a unit's root.
  const GameObject* up = o.parent();
  if (up && !up->parent() && o.transform().local_position() == Vec3{}) return up->transform().local_position();
  // A point at no offset is its parent's position exactly: read that directly.
  const GameObject* at = &o;
  while (at->parent() && at->transform().local_position() == Vec3{}) at = at->parent();
  return at->parent() ? at->transform().position() : at->transform().local_position();
}

bool TagRoster::watch(GameObject& o, uint32_t entry) {
  // Another roster reading this object keeps it; so does an earlier entry here.
  if (o.watcher_ && o.watcher_->stamp_ == o.watch_stamp_ && !o.watcher_->stale_) return false;
  o.watcher_ = this;
  o.watch_stamp_ = stamp_;
  o.watch_entry_ = entry;
  return true;
}

void TagRoster::rebuild(const std::vector<GameObject*>& tagged) {
  stale_ = false;
  static std::atomic<uint64_t> next_stamp{1};
  stamp_ = next_stamp++;
  handles_.clear();
  xs_.clear();
  ys_.clear();
  zs_.clear();
  worked_out_.clear();
  worked_out_entry_.clear();
  for (GameObject* o : tagged) {
    if (!o->alive()) continue;
    auto entry = uint32_t(handles_.size());
    handles_.push_back(o->handle());
    Vec3 p = place_of(*o);
    xs_.push_back(p.x);
    ys_.push_back(p.y);
    zs_.push_back(p.z);
    GameObject* up = o->parent();
    bool written;
    if (!up) {
      written = watch(*o, entry);
    } else if (!up->parent() && o->transform().local_position() == Vec3{}) {
      // Both must be watched: the root for its moves, the body for its offset.
      written = watch(*up, entry);
      if (written && !watch(*o, kShape)) {
        up->watcher_ = nullptr;
        written = false;
      }
    } else {
      written = false;
    }
    if (!written) {
      worked_out_.push_back(o);
      worked_out_entry_.push_back(entry);
    }
  }
}

void TagRoster::refresh(const std::vector<GameObject*>& tagged) {
  if (stale_) {
    rebuild(tagged);
    return;
  }
  for (size_t i = 0; i < worked_out_.size(); ++i) place(worked_out_entry_[i], place_of(*worked_out_[i]));
}

void TagRoster::on_moved(GameObject& o) {
  if (o.watch_stamp_ != stamp_ || stale_) {
    o.watcher_ = nullptr;  // an older roster's watch
    return;
  }
  if (o.watch_entry_ == kShape)
    stale_ = true;
  else
    place(o.watch_entry_, o.transform().local_position());
}

void TagRoster::on_reshaped(GameObject& o) {
  if (o.watch_stamp_ == stamp_) stale_ = true;
  o.watcher_ = nullptr;
}

}  // namespace eng
