#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/script_parser.h"

namespace eng {
class RecordingAudio;
class World;
class KvStore;
}  // namespace eng

namespace sl {

// Plays a parsed script against a world: it drives the world's input and steps
// frames of 1/60 s. Taps press on one frame and release on the next.
class ScriptRunner {
 public:
  // `store` answers `expect pref` (none: every such check fails); `name` heads messages.
  ScriptRunner(eng::World& world, const eng::KvStore* store, std::ostream& err, std::string name = "script");

  // 0 when every line ran and every check held; 1 at the first that failed (its
  // line, what was expected and what was seen go to `err`).
  int run(const std::vector<ScriptCommand>& commands);
  long frames() const { return frames_; }
  // Answers `expect sound` and `expect silence` (none: every such check fails).
  void set_audio(const eng::RecordingAudio* audio) { audio_ = audio; }
  // Runs after every frame the script steps (a window paces its frames here).
  std::function<void()> after_frame;

 private:
  bool execute(const ScriptCommand& c);
  bool check(const ScriptCommand& c, std::string& seen);
  void frame();
  void press(eng::Vec2 pixels);
  void move(eng::Vec2 pixels);
  void release(eng::Vec2 pixels);
  bool stopped() const;
  eng::Vec2 to_pixels(eng::Vec2 reference) const;
  void fail(const ScriptCommand& c, const std::string& seen);

  eng::World& world_;
  const eng::KvStore* store_;
  std::ostream& err_;
  std::string name_;
  const eng::RecordingAudio* audio_ = nullptr;
  long frames_ = 0;
};

// Reads and parses a whole script file; false with the reason on `err` when it
// cannot be read or a line is wrong (the program then exits 2, before running).
bool ReadScript(const std::string& path, ParsedScript& script, std::ostream& err);

}  // namespace sl
