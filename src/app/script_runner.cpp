/*
 * Plays a script by writing to the world's input and stepping fixed frames. start() loads the
 * commands and step() works through them: begin() settles a check or screenshot at once, or sets
 * how many frames a command takes, and play_frame() turns the frame's index into a press, move or
 * release. playing_ points into commands_, so that list must not change while a command is under
 * way. The first failure is written by fail() and ends the script until start() is called again.
 * ReadScript loads and parses the file beforehand.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <variant>

#include "app/screenshot.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"

namespace sl {

namespace {

constexpr float kStep = eng::Time::kFixedStep;

// Rounds because the float step is not exactly 1/60: 0.5 s divides to just under 30, and cutting
// off the fraction would lose a frame. Times under half a step give 0.
long frames_for(double seconds) { return long(std::llround(seconds / kStep)); }

std::string in_quotes(const std::string& s) { return "\"" + s + "\""; }

std::string describe(const eng::Value& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    std::ostringstream o;
    o << "float " << *f;
    return o.str();
  }
  return "string " + in_quotes(std::get<std::string>(v));
}

// The stored value against the script's text, by the kind the store holds.
bool matches(const eng::Value& v, const std::string& text) {
  if (auto* s = std::get_if<std::string>(&v)) return *s == text;
  char* end = nullptr;
  double want = std::strtod(text.c_str(), &end);
  // Empty text needs its own test: strtod stops at once, which is also the end of the text, and it
  // would pass as 0.
  if (text.empty() || end != text.c_str() + text.size()) return false;
  if (auto* i = std::get_if<int32_t>(&v)) return double(*i) == want;
  double got = std::get<float>(v);
  // Floats are stored in 32 bits: "1.2" is near, not equal.
  return std::fabs(got - want) <= 1e-4 * std::fmax(1.0, std::fabs(want));
}

}  // namespace

ScriptRunner::ScriptRunner(eng::World& world, const eng::KvStore* store, std::ostream& err, std::string name)
    : world_(world), store_(store), err_(err), name_(std::move(name)) {}

eng::Vec2 ScriptRunner::to_pixels(eng::Vec2 reference) const {
  // Scaled by height; a wider or narrower screen centres the 1920-wide layout.
  const eng::Viewport& vp = world_.viewport();
  // At 1280x720 the scale is 2/3 and left is 0, so (960, 540) becomes (640, 360). At 2560x1080 the
  // scale is 1 and left is 320; on a screen narrower than 16:9 left is negative.
  float scale = float(vp.height) / 1080.0f;
  float left = (float(vp.width) - 1920.0f * scale) / 2;
  return {left + reference.x * scale, reference.y * scale};
}

// The runner steps the world only through here, which keeps frames() in line with the frames
// played.
void ScriptRunner::frame() {
  world_.frame(kStep);
  ++frames_;
}

bool ScriptRunner::stopped() const { return world_.quit_requested() || world_.input().quit; }

// Sets pointer_held, which release() later clears; move() in between changes the position alone
// and so continues the same press.
void ScriptRunner::press(eng::Vec2 pixels) {
  eng::InputState& in = world_.input();
  in.pointer_down = in.pointer_held = true;
  in.pointer_pixels = pixels;
  frame();
}

void ScriptRunner::move(eng::Vec2 pixels) {
  world_.input().pointer_pixels = pixels;
  frame();
}

void ScriptRunner::release(eng::Vec2 pixels) {
  eng::InputState& in = world_.input();
  in.pointer_held = false;
  in.pointer_up = true;
  in.pointer_pixels = pixels;
  frame();
}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& seen) {
  err_ << name_ << ":" << c.line << ": failed: " << c.source << "\n  saw: " << seen << "\n";
}

namespace {

// Has to agree with the kinds that begin() gives frames to. A kind missing here would begin in the
// same step as the frame before it, and a tap would look up its element one step early.
bool steps_frames(ScriptCommand::Kind kind) {
  using K = ScriptCommand::Kind;
  switch (kind) {
    case K::TapPoint:
    case K::TapName:
    case K::Hold:
    case K::Drag:
    case K::Key:
    case K::Wait:
    case K::Frames:
      return true;
    default:
      return false;
  }
}

}  // namespace

void ScriptRunner::start(std::vector<ScriptCommand> commands) {
  commands_ = std::move(commands);
  next_ = 0;
  // Clears the pointer into the previous command list. frames_ is left alone and goes on counting
  // over several scripts.
  playing_ = {};
  status_ = Status::Running;
}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
  start(commands);
  Status status;
  while ((status = step()) == Status::Running) {
  }
  return status == Status::Passed ? 0 : 1;
}

// Plays at most one frame per call. For a tap and then a check, the first call presses; the second
// releases, runs the check and, with no lines left, returns Passed.
ScriptRunner::Status ScriptRunner::step() {
  bool framed = false;
  while (status_ == Status::Running) {
    if (has_frames_left()) {
      if (framed) break;
      play_frame();
      framed = true;
      continue;
    }
    // Tested before stopped(), so a script whose last line makes the game quit still passes; any
    // line after the quit fails.
    if (next_ == commands_.size()) {
      status_ = Status::Passed;
      break;
    }
    const ScriptCommand& c = commands_[next_];
    if (framed && steps_frames(c.kind)) break;  // its frames belong to the next step
    ++next_;
    if (stopped()) {
      fail(c, "the game had quit");
      status_ = Status::Failed;
    } else if (!begin(c)) {
      status_ = Status::Failed;
    }
  }
  return status_;
}

// The command is null until the first begin(), and a check or a wait of 0 has no frames, so step()
// goes straight on to the next line.
bool ScriptRunner::has_frames_left() const {
  if (!playing_.command || playing_.done >= playing_.frames) return false;
  using K = ScriptCommand::Kind;
  K kind = playing_.command->kind;
  // A wait ends early when the game quits; a gesture always finishes.
  return !((kind == K::Wait || kind == K::Frames) && stopped());
}

bool ScriptRunner::begin(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  playing_ = {&c, 0, 0, {}, {}};
  switch (c.kind) {
    case K::TapPoint:
    case K::TapName: {
      if (c.kind == K::TapPoint) {
        playing_.from = to_pixels(c.from);
      } else {
        // The element is looked up once, as the tap begins; press and release use the same point
        // even if it moves between the two frames.
        std::optional<eng::Vec2> p = eng::ui::TapPoint(world_, c.name);
        if (!p) {
          fail(c, "no active element named " + in_quotes(c.name));
          return false;
        }
        playing_.from = *p;
      }
      playing_.frames = 2;
      return true;
    }
    case K::Hold:
      playing_.from = to_pixels(c.from);
      // One second is 60 + 1 frames: press on frame 0, held through 1 to 59, release on 60. The
      // minimum of 1 gives a hold of 0 seconds both a press and a release.
      playing_.frames = std::max(1L, frames_for(c.seconds)) + 1;
      return true;
    case K::Drag:
      playing_.from = to_pixels(c.from);
      playing_.to = to_pixels(c.to);
      // One frame for the press, one for the release and the moves between: 0.5 s is 32 frames. At
      // least one move is kept, as play_frame() divides by their number.
      playing_.frames = std::max(1L, frames_for(c.seconds)) + 2;
      return true;
    case K::Key:
      playing_.frames = 1;
      return true;
    case K::Wait:
    case K::Frames:
      playing_.frames = c.kind == K::Wait ? frames_for(c.seconds) : c.number;
      return true;
    case K::Screenshot:
      // Steps no frame, so the picture shows the world as the last played frame left it.
      if (!SaveScreenshot(world_, c.text)) {
        fail(c, "the screenshot could not be written to " + c.text);
        return false;
      }
      return true;
    case K::ExpectScene:
    case K::ExpectPref:
    case K::ExpectText:
    case K::ExpectLog:
    case K::ExpectSound:
    case K::ExpectFocus:
    case K::ExpectShown: {
      std::string seen;
      if (check(c, seen)) return true;
      fail(c, seen);
      return false;
    }
  }
  return true;
}

void ScriptRunner::play_frame() {
  using K = ScriptCommand::Kind;
  const ScriptCommand& c = *playing_.command;
  // k is the index of this frame, from 0; done is already one further on when the world steps.
  const long k = playing_.done++;
  const long last = playing_.frames - 1;
  switch (c.kind) {
    case K::TapPoint:
    case K::TapName:
      if (k == 0) press(playing_.from);
      else release(playing_.from);
      return;
    case K::Hold:
      if (k == 0) press(playing_.from);
      else if (k < last) move(playing_.from);
      else release(playing_.from);
      return;
    case K::Drag: {
      eng::Vec2 a = playing_.from, b = playing_.to;
      // Undoes the + 2 of begin(). With 30 moves, frame 15 is halfway and frame 30 reaches b, so
      // the release on frame 31 happens where the pointer already is.
      long n = playing_.frames - 2;
      if (k == 0) press(a);
      else if (k <= n) move(a + (b - a) * (float(k) / float(n)));
      else release(b);
      return;
    }
    case K::Key:
      world_.input().keys_down.push_back(c.key);
      world_.input().from_pad = c.pad;
      frame();
      return;
    default:
      frame();
      return;
  }
}

// Fills `seen` whether or not the check holds; begin() prints it only on failure.
bool ScriptRunner::check(const ScriptCommand& c, std::string& seen) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::ExpectScene:
      seen = "scene " + std::to_string(world_.active_scene());
      return world_.active_scene() == c.number;
    case K::ExpectPref: {
      const eng::Value* v = store_ ? store_->find(c.name) : nullptr;
      if (!v) {
        seen = in_quotes(c.name) + " is not set";
        return false;
      }
      seen = describe(*v);
      return matches(*v, c.text);
    }
    case K::ExpectText: {
      std::optional<std::string> text = eng::ui::TextOf(world_, c.name);
      seen = text ? in_quotes(*text) : "no active label named " + in_quotes(c.name);
      return text && *text == c.text;
    }
    case K::ExpectLog:
      seen = "no log line holds it";
      return world_.log_contains(c.text);
    case K::ExpectSound: {
      if (!audio_) {
        seen = "no sound is recorded in this run";
        return false;
      }
      size_t heard = 0;
      std::string others;
      for (const eng::PlayedSound& p : audio_->played()) {
        // A sound that was not heard or had no volume does not count, so a muted clip still meets
        // expect silence.
        if (!p.heard || p.volume <= 0) continue;
        if (p.clip == c.name) ++heard;
        else if (others.find(in_quotes(p.clip)) == std::string::npos) others += " " + in_quotes(p.clip);
      }
      seen = in_quotes(c.name) + " heard " + std::to_string(heard) + " times; also heard:" + (others.empty() ? " nothing" : others);
      return c.number ? heard > 0 : heard == 0;
    }
    case K::ExpectFocus: {
      const eng::GameObject* o = world_.get(eng::ui::UiSystem::of(world_).focused());
      // With no focused object the name is empty, which is what expect focus "" compares with.
      std::string name = o ? o->name() : std::string();
      seen = o ? "the focus on " + in_quotes(name) : "no focus ring";
      return name == c.name;
    }
    case K::ExpectShown: {
      bool shown = eng::ui::Shown(world_, c.name);
      seen = in_quotes(c.name) + (shown ? " is shown" : " is not shown");
      return shown == (c.number == 1);
    }
    default:
      return true;
  }
}

bool ReadScript(const std::string& path, ParsedScript& script, std::ostream& err) {
  std::error_code ec;
  // Asked first because on some systems a folder opens like a file and would read as an empty
  // script. The error code keeps a bad path from throwing; it then fails at the open below.
  if (std::filesystem::is_directory(path, ec)) {
    err << "siegeline: the script " << path << " is a folder, not a file\n";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << "siegeline: cannot read the script " << path << "\n";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  script = ParseScript(text.str());
  if (!script.ok()) {
    err << path << ": " << script.error << "\n";
    return false;
  }
  return true;
}

}  // namespace sl
