/*
 * Renders sound clips from recipes, at most once each, and hands out pointers to the finished
 * samples. Every recipe has a slot whose stage moves from pending through rendering to ready, and
 * whoever moves it off pending does the rendering. A library either renders everything while it is
 * constructed or queues slot indices to be worked off later, by one worker thread or, without
 * threads, a piece at a time. Copies of a library share one state, so a clip finished through one
 * copy is ready in all.
 */
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>

#include "platform/audio/clip_maker.h"

#if SIEGELINE_THREADS
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#endif

namespace eng {

namespace {

enum : int { kPending, kRendering, kReady };

}  // namespace

// The slots are sized once and never added to or removed, so clip pointers given out and indices
// held in the queue stay valid as long as the state lives.
struct ClipLibrary::State {
  struct Slot {
    // Points into the caller's recipes and is read even after the clip is ready, for its name and
    // channel.
    const ClipRecipe* recipe;
    std::atomic<int> stage{kPending};
    AudioClip clip;
  };
  std::vector<Slot> slots;
  std::deque<size_t> queue;  // background order
  bool started = false;
#if SIEGELINE_THREADS
  // Guards the queue, `started` and `stopping`, and pairs with `done` for threads waiting on a
  // clip.
  std::mutex mutex;
  std::condition_variable done;
  bool stopping = false;
  std::thread worker;
#else
  // The clip being made in pieces, and its slot.
  std::optional<ClipMaker> making;
  size_t making_slot = 0;
  bool in_pieces = false;
#endif

  explicit State(std::span<const ClipRecipe> recipes) : slots(recipes.size()) {
    for (size_t i = 0; i < recipes.size(); ++i) slots[i].recipe = &recipes[i];
  }

  // With duplicate names the first recipe wins.
  Slot* slot(std::string_view name) {
    for (Slot& s : slots)
      if (s.recipe->name == name) return &s;
    return nullptr;
  }

#if SIEGELINE_THREADS
  // The worker uses this state by reference, so it must end before the members go. A clip it is
  // rendering is finished first; those still queued are dropped.
  ~State() {
    if (!worker.joinable()) return;
    {
      std::lock_guard lock(mutex);
      stopping = true;
      queue.clear();
    }
    worker.join();
  }

  void finish(Slot& s, AudioClip clip) {
    {
      std::lock_guard lock(mutex);
      s.clip = std::move(clip);
      // Stored under the lock so that a waiter cannot check the stage, miss the notify and then
      // sleep for good.
      s.stage.store(kReady, std::memory_order_release);
    }
    done.notify_all();
  }

  // Renders it on this thread unless another already is; then waits for it.
  const AudioClip* get(Slot& s) {
    int expected = kPending;
    // Only one thread can win this exchange. On failure `expected` receives the stage found, so a
    // ready clip skips the wait below.
    if (s.stage.compare_exchange_strong(expected, kRendering)) {
      finish(s, ClipMaker::whole(*s.recipe));
    } else if (expected != kReady) {
      std::unique_lock lock(mutex);
      done.wait(lock, [&] { return s.stage.load() == kReady; });
    }
    return &s.clip;
  }

  void run() {
    // Below the game's own frames: on a busy core the start comes first.
#ifdef SYS_gettid  // a system without threads has no thread id to lower
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
#endif
    while (true) {
      size_t next;
      {
        std::lock_guard lock(mutex);
        // An empty queue ends the thread for good: nothing is queued after creation, `want` only
        // reorders.
        if (stopping || queue.empty()) return;
        next = queue.front();
        queue.pop_front();
      }
      Slot& s = slots[next];
      int expected = kPending;
      // Rendered outside the lock, so `want` is not held up meanwhile. A clip that `find` already
      // took is passed over.
      if (s.stage.compare_exchange_strong(expected, kRendering)) finish(s, ClipMaker::whole(*s.recipe));
    }
  }
#else
  void finish(Slot& s, AudioClip clip) {
    s.clip = std::move(clip);
    s.stage.store(kReady);
  }

  // A library in pieces never makes a clip whole on request: it answers null
  // until the clip's turn has come.
  const AudioClip* get(Slot& s) {
    if (s.stage.load() == kReady) return &s.clip;
    if (in_pieces) return nullptr;
    finish(s, ClipMaker::whole(*s.recipe));
    return &s.clip;
  }

  // One piece of the next clip in the queue; false when none is left.
  bool make_piece() {
    if (!making) {
      while (!queue.empty() && slots[queue.front()].stage.load() == kReady) queue.pop_front();
      if (queue.empty()) return false;
      making_slot = queue.front();
      queue.pop_front();
      slots[making_slot].stage.store(kRendering);
      making.emplace(*slots[making_slot].recipe);
    }
    // The maker is kept between calls, so a clip once begun is completed before the queue is
    // looked at again, even if another is wanted.
    if (making->advance()) {
      finish(slots[making_slot], making->take());
      making.reset();
    }
    return true;
  }
#endif
};

ClipLibrary::ClipLibrary(std::span<const ClipRecipe> recipes) : state_(std::make_shared<State>(recipes)) {
#if SIEGELINE_THREADS
  std::vector<std::future<void>> music;
  for (State::Slot& s : state_->slots)
    if (s.recipe->channel == AudioChannel::Music)
      music.push_back(std::async(std::launch::async, [this, &s] { state_->get(s); }));
  for (State::Slot& s : state_->slots)
    if (s.recipe->channel == AudioChannel::Effects) state_->get(s);
  // Waits for the music, so every clip is ready when the constructor returns.
  for (auto& m : music) m.get();
#else
  for (AudioChannel channel : {AudioChannel::Effects, AudioChannel::Music})
    for (State::Slot& s : state_->slots)
      if (s.recipe->channel == channel) state_->get(s);
#endif
}

// Recipes in the order music, effect, effect give the queue 1, 2, 0.
ClipLibrary ClipLibrary::in_background(std::span<const ClipRecipe> recipes) {
  ClipLibrary library;
  library.state_ = std::make_shared<State>(recipes);
  State& state = *library.state_;
  // Effects first: they are quick, and a tap wants its sound at once.
  for (size_t i = 0; i < recipes.size(); ++i)
    if (recipes[i].channel == AudioChannel::Effects) state.queue.push_back(i);
  for (size_t i = 0; i < recipes.size(); ++i)
    if (recipes[i].channel == AudioChannel::Music) state.queue.push_back(i);
#if !SIEGELINE_THREADS
  state.in_pieces = true;
#endif
  return library;
}

void ClipLibrary::start_background() const {
  if (!state_) return;
  State& state = *state_;
#if SIEGELINE_THREADS
  std::lock_guard lock(state.mutex);
  // A library rendered by the constructor has an empty queue and stops here.
  if (state.started || state.queue.empty()) return;
  state.started = true;
  state.worker = std::thread([&state] { state.run(); });
#else
  state.started = true;
#endif
}

void ClipLibrary::make_some([[maybe_unused]] double seconds) const {
#if !SIEGELINE_THREADS
  if (!state_ || !state_->started) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  // The clock is read after a piece, so even 0 seconds makes one. With 0.002 and pieces of 0.9 ms,
  // three are made, ending at 2.7 ms.
  while (state_->make_piece() && Clock::now() < until) {
  }
#endif
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
  State::Slot* s = state_ ? state_->slot(name) : nullptr;
  return s ? state_->get(*s) : nullptr;
}

bool ClipLibrary::ready(std::string_view name) const {
  State::Slot* s = state_ ? state_->slot(name) : nullptr;
  // Acquire pairs with the release in `finish`: a caller that sees true also sees the complete
  // samples.
  return s && s->stage.load(std::memory_order_acquire) == kReady;
}

bool ClipLibrary::knows(std::string_view name) const { return state_ && state_->slot(name); }

AudioChannel ClipLibrary::channel(std::string_view name) const {
  State::Slot* s = state_ ? state_->slot(name) : nullptr;
  return s ? s->recipe->channel : AudioChannel::Effects;
}

void ClipLibrary::want(std::string_view name) const {
  State::Slot* s = state_ ? state_->slot(name) : nullptr;
  if (!s) return;
  size_t index = size_t(s - state_->slots.data());
#if SIEGELINE_THREADS
  std::lock_guard lock(state_->mutex);
#endif
  auto& q = state_->queue;
  auto it = std::find(q.begin(), q.end(), index);
  // Not queued means already taken or never queued; either way there is nothing to move.
  if (it == q.end() || it == q.begin()) return;
  q.erase(it);
  // The others keep their order: wanting 0 turns 1, 2, 0 into 0, 1, 2.
  q.push_front(index);
}

std::vector<const AudioClip*> ClipLibrary::clips() const {
  std::vector<const AudioClip*> all;
  if (!state_) return all;
#if !SIEGELINE_THREADS
  // Drains the queue first, started or not, because `get` answers null for an unmade clip of a
  // library in pieces.
  while (state_->make_piece()) {
  }
#endif
  for (State::Slot& s : state_->slots) all.push_back(state_->get(s));
  return all;
}

}  // namespace eng
