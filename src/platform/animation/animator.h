#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace eng {

class GameObject;

// What a track of a clip moves on a part (a child found by path, or the object itself).
enum class PoseProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, Active };

struct PoseKey {
  float time;
  float value;
};

struct PoseTrack {
  std::string target;  // child path; empty for the animator's own object
  PoseProperty property;
  std::vector<PoseKey> keys;  // by time; values between keys are interpolated (Active steps)
};

struct ClipEvent {
  float time;
  std::string operation;  // called on the behaviours of the animator's object
};

struct Clip {
  Clip() = default;
  Clip(std::string clip_name, float clip_length, bool looping = false, std::vector<ClipEvent> clip_events = {},
       std::vector<PoseTrack> clip_tracks = {})
      : name(std::move(clip_name)),
        length(clip_length),
        loop(looping),
        events(std::move(clip_events)),
        tracks(std::move(clip_tracks)) {}

  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<ClipEvent> events;
  std::vector<PoseTrack> tracks;

  Clip& event(float t, std::string op) {
    events.push_back({t, std::move(op)});
    return *this;
  }
  Clip& track(std::string target, PoseProperty p, std::vector<PoseKey> keys) {
    tracks.push_back({std::move(target), p, std::move(keys)});
    return *this;
  }
};

struct Condition {
  std::string parameter;
  bool value = true;
};

struct AnimTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<Condition> conditions;
  int priority = 0;  // the highest matching any-state transition wins
  bool exit_time = false;  // only once a one-shot clip has played to its end
};

// Bool parameters drive a small state machine of clips. Runs in game time (frozen
// at time scale 0) unless `real_time` is set.
class Animator : public Component {
 public:
  bool enabled = true;
  bool real_time = false;
  float speed = 1;

  int add_state(std::string name, Clip clip);
  void add_transition(AnimTransition t);
  // The state entered at first; defaults to the first state added.
  void set_default_state(std::string_view name);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Where a flag is kept, for a caller that reads it every frame: valid for the
  // animator's life. A flag not set yet is made, false.
  size_t flag_index(std::string_view name);
  bool flag(size_t index) const { return params_[index].value; }
  // Keeps `*mirror` equal to the flag from now on, for a behaviour of the same object
  // that reads it every frame and so need not fetch the animator (one mirror a flag).
  void mirror_flag(size_t index, bool* mirror);
  // Enters a state at once, from its start.
  void Play(std::string_view state);

  const std::string& current_state() const;
  float state_time() const { return time_; }
  bool finished() const;  // a one-shot clip that reached its end

  void advance(float dt);

  // Every operation name its clips' events call, state by state (for checks).
  std::vector<std::string_view> event_operations() const;

 private:
  struct State {
    std::string name;
    Clip clip;
  };
  // What animators built alike share once they run: a battle's fighters all read
  // one copy of their clips, not one each.
  struct Definition {
    std::vector<State> states;
    std::vector<AnimTransition> transitions;
    std::vector<int> state_names;  // per state, the first state of its name
  };
  const Definition& def() const;
  Definition& edit();  // this animator's own copy, to change
  void share();        // swaps its definition for an equal one already running
  // A transition with its names turned into indices, so a frame compares numbers.
  struct CompiledTransition {
    int from;  // a state's first index by name; kAnyState, or kNoState for an unknown name
    int to;
    std::vector<std::pair<size_t, bool>> conditions;  // index in params_, value
  };
  static constexpr int kAnyState = -1;
  static constexpr int kNoState = -2;
  int find_state(std::string_view name) const;
  size_t param_index(std::string_view name);
  void compile();
  bool conditions_hold(const AnimTransition& t, const CompiledTransition& c) const;
  void enter(int state);
  void fire_events(const Clip& clip, float from, float to, bool include_end);
  void apply_pose(const Clip& clip, float t);
  Quat turn(size_t track, float degrees);
  GameObject* track_target(size_t index, const PoseTrack& track);

  std::shared_ptr<Definition> def_;
  bool shared_ = false;  // def_ may be read by other animators: changed only on a copy
  std::shared_ptr<Definition> retired_;  // the one replaced by a copy this frame
  struct Flag {
    std::string name;
    bool value = false;
    bool* mirror = nullptr;
  };
  std::vector<Flag> params_;  // only ever appended
  std::vector<CompiledTransition> compiled_transitions_;
  bool compiled_ = false;         // redone on the first frame after a state or transition is added
  bool any_exit_time_ = false;    // some transition waits for a clip's end, which time alone brings
  // Transitions hold or not by the flags and the state alone: once none held, none
  // can until a flag changes value or the state is entered again.
  uint64_t flag_changes_ = 0;
  uint64_t settled_changes_ = 0;
  uint64_t settled_entry_ = 0;
  bool settled_ = false;
  int current_ = -1;
  int default_ = 0;
  float time_ = 0;
  uint64_t entries_ = 0;
  // The current state's track targets. `near` is where the part's place was last
  // seen, only ever a hint for a prefetch: the part itself is read through the handle.
  struct Target {
    ObjectHandle handle;
    uintptr_t near = 0;
  };
  std::vector<Target> targets_;
  // Per rotation track, the last angle turned into a rotation and the rotation it gave:
  // held poses and one-key tracks skip the sine and cosine.
  std::vector<std::pair<float, Quat>> turns_;
  int targets_state_ = -1;  // counts state entries, so events notice a change of state
  // Unseen worlds: per track of the current state, whether it moves only pictures.
  static constexpr uint64_t kNeverChecked = ~uint64_t(0);
  std::vector<uint8_t> pictures_;
  uint64_t pictures_checked_at_ = kNeverChecked;  // the world's picture_changes() then
  bool all_pictures_ = false;
};

}  // namespace eng
