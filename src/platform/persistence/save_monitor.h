#pragma once
#include <functional>
#include <string>

#include "platform/persistence/kv_store.h"

namespace eng {

// Commits the store once a frame and watches whether saving works. The log gets
// one line and the player one notice each time that changes (stopped, working
// again), not one per failed frame; the store keeps what could not be written
// dirty, so the next commit that succeeds saves it.
class SaveMonitor {
 public:
  using Say = std::function<void(const std::string&)>;
  SaveMonitor(KvStore& store, Say log, Say notify);

  // The end of a frame, `now` seconds of real time into the game: commit, then
  // report what changed. A store that could not write from the start is opened
  // for writing again every kRetrySeconds.
  void commit(double now = 0);
  static constexpr double kRetrySeconds = 3;
  bool saving() const { return saving_; }

  static std::string stopped_text(SaveFault fault);
  static constexpr const char* kWorkingAgain = "Progress is being saved again.";

 private:
  void report_refusals();

  KvStore& store_;
  Say log_, notify_;
  bool saving_;
  double next_retry_ = kRetrySeconds;
};

}  // namespace eng
