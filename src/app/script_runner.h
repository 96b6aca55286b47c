#pragma once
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
// frames of 1/60 s. Taps press on one frame and release on the next. The host
// may drive it a frame at a time (`step`) or run it whole (`run`).
class ScriptRunner {
 public:
  enum class Status { Running, Passed, Failed };

  // `store` answers `expect pref` (none: every such check fails); `name` heads messages.
  ScriptRunner(eng::World& world, const eng::KvStore* store, std::ostream& err, std::string name = "script");

  // The lines `step` plays, from the first.
  void start(std::vector<ScriptCommand> commands);
  // Runs the lines up to and including the next frame, and the checks that follow
  // it; a script whose remaining lines step no frame ends within this call.
  // Passed when every line ran and every check held; Failed at the first that
  // failed (its line, what was expected and what was seen go to `err`).
  Status step();
  // The whole script at once: 0 when it passed, 1 when it failed.
  int run(const std::vector<ScriptCommand>& commands);
  long frames() const { return frames_; }
  // Answers `expect sound` and `expect silence` (none: every such check fails).
  void set_audio(const eng::RecordingAudio* audio) { audio_ = audio; }

 private:
  // The line being played, over the frames it takes.
  struct Playing {
    const ScriptCommand* command = nullptr;
    long frames = 0;  // how many it takes in all
    long done = 0;
    eng::Vec2 from, to;
  };

  bool begin(const ScriptCommand& c);
  bool has_frames_left() const;
  void play_frame();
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
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  Playing playing_;
  Status status_ = Status::Passed;
  long frames_ = 0;
};

// Reads and parses a whole script file; false with the reason on `err` when it
// cannot be read or a line is wrong (the program then exits 2, before running).
bool ReadScript(const std::string& path, ParsedScript& script, std::ostream& err);

}  // namespace sl
