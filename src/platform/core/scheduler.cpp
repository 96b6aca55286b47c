/*
 * Runs coroutines as entries that pair a frame with its owner, its object and its current wait.
 * start resumes a sequence at once; a co_await then stores a wait through suspend_sequence, and
 * the two frame steps resume it when that wait ends. Stopping only marks an entry dead and frees
 * its coroutine; compact removes the entry later, when no step is looping over the list.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

namespace eng {

void suspend_sequence(Sequence::Handle h, WaitRequest request) {
  // The entry pointer is set by start before the first resume, so a sequence must be started
  // through the scheduler before it can wait.
  SequenceEntry* e = h.promise().entry;
  e->wait = std::move(request);
  e->elapsed = 0;
}

Scheduler::~Scheduler() { stop_all(); }

void Scheduler::start(Sequence seq, const Behaviour* owner, ObjectHandle object) {
  Sequence::Handle h = seq.release();
  if (!h) return;
  auto entry = std::make_unique<SequenceEntry>();
  entry->coroutine = h;
  entry->owner = owner;
  entry->object = object;
  h.promise().entry = entry.get();
  // Entries are held by pointer, so this reference and the one in the promise survive when a
  // nested start grows the list.
  SequenceEntry& e = *entry;
  entries_.push_back(std::move(entry));
  resume(e);
}

void Scheduler::resume(SequenceEntry& e) {
  // Cleared first, so what the entry holds afterwards is the wait set during this resume.
  e.wait = {};
  e.running = true;
  e.coroutine.resume();
  e.running = false;
  e.wait_frame = current_frame;
  e.wait_in_end_step = in_end_step;
  // A stop that came while the coroutine ran could only set dead; this second kill destroys the
  // frame.
  if (e.coroutine.done() || e.dead) kill(e);
}

void Scheduler::kill(SequenceEntry& e) {
  e.dead = true;
  has_dead_ = true;
  // A sequence that ends itself from inside is freed once its resume returns.
  if (e.running || !e.coroutine) return;
  e.coroutine.destroy();
  e.coroutine = {};
}

void Scheduler::stop_owner(const Behaviour* owner) {
  for (auto& e : entries_)
    if (!e->dead && e->owner == owner) kill(*e);
}

void Scheduler::stop_object(ObjectHandle object) {
  for (auto& e : entries_)
    if (!e->dead && e->object == object) kill(*e);
}

void Scheduler::stop_all() {
  for (auto& e : entries_)
    if (!e->dead) kill(*e);
  compact();
}

void Scheduler::resume_waits(uint64_t frame, double game_dt, double real_dt) {
  current_frame = frame;
  constexpr double kEpsilon = 1e-6;
  iterating_ = true;
  // The count is taken up front: sequences started by a resumed one are not visited in this pass.
  for (size_t i = 0, n = entries_.size(); i < n; ++i) {
    SequenceEntry& e = *entries_[i];
    // A wait begun in frame 5 is first looked at in frame 6, so the time of the frame it began in
    // is not counted.
    if (e.dead || e.wait_frame >= frame) continue;
    bool ready = false;
    switch (e.wait.kind) {
      case WaitKind::GameTime:
        e.elapsed += game_dt;
        // The margin absorbs rounding in the summed frame times: 0.9999995 counts as a full
        // second.
        ready = e.elapsed >= e.wait.seconds - kEpsilon;
        break;
      case WaitKind::RealTime:
        e.elapsed += real_dt;
        ready = e.elapsed >= e.wait.seconds - kEpsilon;
        break;
      case WaitKind::NextFrame: ready = true; break;
      // An empty predicate is never ready, so such a sequence stays until it is stopped.
      case WaitKind::Until: ready = e.wait.until && e.wait.until(); break;
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    if (ready) resume(e);
  }
  iterating_ = false;
  compact();
}

void Scheduler::resume_end_of_frame(uint64_t frame) {
  in_end_step = true;
  iterating_ = true;
  for (size_t i = 0, n = entries_.size(); i < n; ++i) {
    SequenceEntry& e = *entries_[i];
    if (e.dead || e.wait.kind != WaitKind::EndOfFrame) continue;
    // A wait begun in frame 5's update ends in frame 5's end step; one begun within that end step
    // ends in frame 6.
    if (e.wait_frame == frame && e.wait_in_end_step) continue;
    resume(e);
  }
  in_end_step = false;
  iterating_ = false;
  compact();
}

void Scheduler::compact() {
  if (!has_dead_ || iterating_) return;
  std::erase_if(entries_, [](const std::unique_ptr<SequenceEntry>& e) { return e->dead && !e->running; });
  // An entry stopped while running is kept above, so the flag stays set for a later pass.
  has_dead_ = std::any_of(entries_.begin(), entries_.end(), [](auto& e) { return e->dead; });
}

size_t Scheduler::running_count() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; }));
}

size_t Scheduler::sequences_of(ObjectHandle object) const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) { return !e->dead && e->object == object; }));
}

}  // namespace eng
