#include "platform/audio/clip_library.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace eng {

namespace {

AudioClip render(const ClipRecipe& r) {
  synth::Samples s = r.make();
  if (r.channel == AudioChannel::Effects) {
    // A touch below full scale; soft edges so no clip starts or stops with a click.
    synth::normalize(s, 0.5f);
    synth::fade_edges(s, 0.002, 0.02);
  }
  return AudioClip{std::string(r.name), r.channel, synth::kRate, synth::to_pcm(s)};
}

enum : int { kPending, kRendering, kReady };

}  // namespace

struct ClipLibrary::State {
  struct Slot {
    const ClipRecipe* recipe;
    std::atomic<int> stage{kPending};
    AudioClip clip;
  };
  std::vector<Slot> slots;
  std::mutex mutex;
  std::condition_variable done;
  std::deque<size_t> queue;  // background order
  bool stopping = false;
  bool started = false;
  std::thread worker;

  explicit State(std::span<const ClipRecipe> recipes) : slots(recipes.size()) {
    for (size_t i = 0; i < recipes.size(); ++i) slots[i].recipe = &recipes[i];
  }
  ~State() {
    if (!worker.joinable()) return;
    {
      std::lock_guard lock(mutex);
      stopping = true;
      queue.clear();
    }
    worker.join();
  }

  Slot* slot(std::string_view name) {
    for (Slot& s : slots)
      if (s.recipe->name == name) return &s;
    return nullptr;
  }

  void finish(Slot& s, AudioClip clip) {
    {
      std::lock_guard lock(mutex);
      s.clip = std::move(clip);
      s.stage.store(kReady, std::memory_order_release);
    }
    done.notify_all();
  }

  // Renders it on this thread unless another already is; then waits for it.
  const AudioClip& get(Slot& s) {
    int expected = kPending;
    if (s.stage.compare_exchange_strong(expected, kRendering)) {
      finish(s, render(*s.recipe));
    } else if (expected != kReady) {
      std::unique_lock lock(mutex);
      done.wait(lock, [&] { return s.stage.load() == kReady; });
    }
    return s.clip;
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
        if (stopping || queue.empty()) return;
        next = queue.front();
        queue.pop_front();
      }
      Slot& s = slots[next];
      int expected = kPending;
      if (s.stage.compare_exchange_strong(expected, kRendering)) finish(s, render(*s.recipe));
    }
  }
};

ClipLibrary::ClipLibrary(std::span<const ClipRecipe> recipes) : state_(std::make_shared<State>(recipes)) {
  std::vector<std::future<void>> music;
  for (State::Slot& s : state_->slots)
    if (s.recipe->channel == AudioChannel::Music)
      music.push_back(std::async(std::launch::async, [this, &s] { state_->get(s); }));
  for (State::Slot& s : state_->slots)
    if (s.recipe->channel == AudioChannel::Effects) state_->get(s);
  for (auto& m : music) m.get();
}

ClipLibrary ClipLibrary::in_background(std::span<const ClipRecipe> recipes) {
  ClipLibrary library;
  library.state_ = std::make_shared<State>(recipes);
  State& state = *library.state_;
  // Effects first: they are quick, and a tap wants its sound at once.
  for (size_t i = 0; i < recipes.size(); ++i)
    if (recipes[i].channel == AudioChannel::Effects) state.queue.push_back(i);
  for (size_t i = 0; i < recipes.size(); ++i)
    if (recipes[i].channel == AudioChannel::Music) state.queue.push_back(i);
  return library;
}

void ClipLibrary::start_background() const {
  if (!state_) return;
  State& state = *state_;
  std::lock_guard lock(state.mutex);
  if (state.started || state.queue.empty()) return;
  state.started = true;
  state.worker = std::thread([&state] { state.run(); });
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
  State::Slot* s = state_ ? state_->slot(name) : nullptr;
  return s ? &state_->get(*s) : nullptr;
}

bool ClipLibrary::ready(std::string_view name) const {
  State::Slot* s = state_ ? state_->slot(name) : nullptr;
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
  std::lock_guard lock(state_->mutex);
  auto& q = state_->queue;
  auto it = std::find(q.begin(), q.end(), index);
  if (it == q.end() || it == q.begin()) return;
  q.erase(it);
  q.push_front(index);
}

std::vector<const AudioClip*> ClipLibrary::clips() const {
  std::vector<const AudioClip*> all;
  if (state_)
    for (State::Slot& s : state_->slots) all.push_back(&state_->get(s));
  return all;
}

}  // namespace eng
