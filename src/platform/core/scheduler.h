#pragma once
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace eng {

class Behaviour;

struct SequenceEntry {
  Sequence::Handle coroutine;
  const Behaviour* owner = nullptr;
  ObjectHandle object;
  WaitRequest wait;
  double elapsed = 0;
  uint64_t wait_frame = 0;       // frame in which the current wait began
  bool wait_in_end_step = false;  // an end-of-frame wait begun during the end-of-frame step
  bool dead = false;
  bool running = false;
};

// Owns every running sequence; resumes them in the order they started.
class Scheduler {
 public:
  ~Scheduler();
  // Runs the sequence at once up to its first wait.
  void start(Sequence seq, const Behaviour* owner, ObjectHandle object);
  void stop_owner(const Behaviour* owner);
  void stop_object(ObjectHandle object);
  void stop_all();
  // Frame step: waits that have ended, given this frame's game and real time.
  void resume_waits(uint64_t frame, double game_dt, double real_dt);
  // Frame step: end-of-frame waits.
  void resume_end_of_frame(uint64_t frame);
  size_t running_count() const;
  size_t sequences_of(ObjectHandle object) const;

  uint64_t current_frame = 0;
  bool in_end_step = false;

 private:
  void resume(SequenceEntry& e);
  void kill(SequenceEntry& e);
  void compact();
  std::vector<std::unique_ptr<SequenceEntry>> entries_;
  bool has_dead_ = false;
  bool iterating_ = false;
};

}  // namespace eng
