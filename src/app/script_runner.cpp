/*
 * Plays parsed script commands against a live world and stops at the first one that fails. Actions
 * are written into the world's input state and then a fixed step is run, so the game sees them as
 * it would a player's. Checks read the scene, store, labels, log or recorded sounds without
 * stepping a frame. A command that fails is reported with its line and what was seen instead.
 */
#include "app/script_runner.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <variant>

#include "app/screenshot.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "platform/ui/ui_query.h"

namespace sl {

namespace {

constexpr float kStep = eng::Time::kFixedStep;

// Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 and 0.005 s gives 0.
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
  // Text must be equal to the letter, while a stored int 3 also matches "3.0" because numbers are
  // compared as doubles.
  if (auto* s = std::get_if<std::string>(&v)) return *s == text;
  char* end = nullptr;
  double want = std::strtod(text.c_str(), &end);
  // strtod reads an empty text as 0 with end at its start, which is also its end, so without the
  // first test "" would match a stored zero.
  if (text.empty() || end != text.c_str() + text.size()) return false;
  if (auto* i = std::get_if<int32_t>(&v)) return double(*i) == want;
  // The margin is 0.0001 for expected values up to 1 and grows with them above that: 0.1 for 1000.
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
  // At 2560x1080 the scale is 1 and left is 320, so x 100 lands on pixel 420. At 1440x1080 left is
  // -240, and the same point falls off the screen.
  float scale = float(vp.height) / 1080.0f;
  float left = (float(vp.width) - 1920.0f * scale) / 2;
  return {left + reference.x * scale, reference.y * scale};
}

// All stepping goes through here, which keeps the count and the after_frame hook in line with the
// world.
void ScriptRunner::frame() {
  world_.frame(kStep);
  ++frames_;
  if (after_frame) after_frame();
}

bool ScriptRunner::stopped() const { return world_.quit_requested() || world_.input().quit; }

void ScriptRunner::press(eng::Vec2 pixels) {
  eng::InputState& in = world_.input();
  // The flags are set before the step, so this frame sees the touch begin; release() is what
  // clears the held flag.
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

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& c : commands) {
    // Tested before each command, so a quit during the last one still passes, while any command
    // after a quit fails.
    if (stopped()) {
      fail(c, "the game had quit");
      return 1;
    }
    if (!execute(c)) return 1;
  }
  return 0;
}

bool ScriptRunner::execute(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::TapPoint:
    case K::TapName: {
      eng::Vec2 at;
      if (c.kind == K::TapPoint) {
        at = to_pixels(c.from);
      } else {
        // The element is looked up when the command runs, not when the script is parsed. The point
        // is already in pixels and skips to_pixels().
        std::optional<eng::Vec2> p = eng::ui::TapPoint(world_, c.name);
        if (!p) {
          fail(c, "no active element named " + in_quotes(c.name));
          return false;
        }
        at = *p;
      }
      press(at);
      release(at);
      return true;
    }
    case K::Hold: {
      eng::Vec2 at = to_pixels(c.from);
      press(at);
      // Starts at 1 because press() has used one of the frames. A hold of 0.5 s is a press, 29
      // moves and then the release frame.
      for (long i = 1; i < frames_for(c.seconds); ++i) move(at);
      release(at);
      return true;
    }
    case K::Drag: {
      eng::Vec2 a = to_pixels(c.from), b = to_pixels(c.to);
      // At least one move, which also keeps the division below from being by zero. The last move
      // has i equal to n and so lands on b before the release.
      long n = std::max(1L, frames_for(c.seconds));
      press(a);
      for (long i = 1; i <= n; ++i) move(a + (b - a) * (float(i) / float(n)));
      release(b);
      return true;
    }
    case K::Key:
      world_.input().keys_down.push_back(c.key);
      frame();
      return true;
    case K::Wait:
    case K::Frames: {
      long n = c.kind == K::Wait ? frames_for(c.seconds) : c.number;
      // A quit ends the wait early but is no failure of this command; run() reports it if another
      // command follows.
      for (long i = 0; i < n && !stopped(); ++i) frame();
      return true;
    }
    case K::Screenshot:
      if (!SaveScreenshot(world_, c.text)) {
        fail(c, "the screenshot could not be written to " + c.text);
        return false;
      }
      return true;
    case K::ExpectScene:
    case K::ExpectPref:
    case K::ExpectText:
    case K::ExpectLog:
    case K::ExpectSound: {
      std::string seen;
      // seen is filled in whatever the outcome, but is printed only on failure.
      if (check(c, seen)) return true;
      fail(c, seen);
      return false;
    }
  }
  return true;
}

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
      // Without a recording, silence fails too, so a run that cannot hear does not pass as a quiet
      // one.
      if (!audio_) {
        seen = "no sound is recorded in this run";
        return false;
      }
      size_t heard = 0;
      // Each other clip is listed once. The search includes the quotes, so "hit" is not taken as
      // listed when only "hit2" is.
      std::string others;
      for (const eng::PlayedSound& p : audio_->played()) {
        // Plays that were not heard or had no volume count neither for the clip nor among the
        // others.
        if (!p.heard || p.volume <= 0) continue;
        if (p.clip == c.name) ++heard;
        else if (others.find(in_quotes(p.clip)) == std::string::npos) others += " " + in_quotes(p.clip);
      }
      seen = in_quotes(c.name) + " heard " + std::to_string(heard) + " times; also heard:" + (others.empty() ? " nothing" : others);
      return c.number ? heard > 0 : heard == 0;
    }
    default:
      return true;
  }
}

bool ReadScript(const std::string& path, ParsedScript& script, std::ostream& err) {
  std::error_code ec;
  // Tested first because on some systems a folder opens as a stream without error. With ec a
  // missing path gives false and is reported by the open below.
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
  // An empty file leaves text empty, which parses as a script with no commands and succeeds.
  text << in.rdbuf();
  script = ParseScript(text.str());
  if (!script.ok()) {
    err << path << ": " << script.error << "\n";
    return false;
  }
  return true;
}

}  // namespace sl
