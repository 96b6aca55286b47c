/*
 * Turns the result of each commit into reports made only on a change: `saving_` holds the last
 * known state, starts from whether the store is writable, and flips when a commit disagrees with
 * it, which is when the log and the player are told.
 */
#include "platform/persistence/save_monitor.h"

namespace eng {

SaveMonitor::SaveMonitor(KvStore& store, Say log, Say notify)
    : store_(store), log_(std::move(log)), notify_(std::move(notify)), saving_(store.writable()) {}

std::string SaveMonitor::stopped_text(SaveFault fault) {
  switch (fault) {
    case SaveFault::DiskFull: return "Progress cannot be saved: the disk is full. The game keeps trying.";
    case SaveFault::ReadOnly: return "Progress cannot be saved: the save folder cannot be written. The game keeps trying.";
    default: return "Progress cannot be saved just now. The game keeps trying.";
  }
}

void SaveMonitor::commit(double now) {
  report_refusals();
  // A store that could not write from the start was announced when it opened.
  if (!store_.writable()) {
    // `next_retry_` starts at 3, so a frame at 3.2 tries to reopen and sets the next try to 6.2; a
    // success goes on to commit in this same call.
    if (!store_.can_retry_writing() || now < next_retry_) return;
    next_retry_ = now + kRetrySeconds;
    for (const std::string& line : store_.retry_writing()) log_("saved progress: " + line);
    if (!store_.writable()) return;
  }
  const bool ok = store_.commit();
  if (ok == saving_) return;
  saving_ = ok;
  if (ok) {
    log_("saving works again");
    notify_(kWorkingAgain);
  } else {
    log_("saving failed: " + store_.last_error());
    notify_(stopped_text(store_.save_fault()));
  }
}

void SaveMonitor::report_refusals() {
  for (const std::string& line : store_.take_reports()) log_(line);
}

}  // namespace eng
