/*
 * Forks a process that commits numbered frames to a store, kills it after a random delay, then
 * reopens the store and checks that it holds one whole frame. The same folder serves all trials,
 * so each writer continues where the last one was cut off.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/persistence/kv_store.h"
#include "support/temp_dir.h"

namespace {

using eng::KvStore;

// Each key gets the same number in a frame, so a half-written frame shows as keys that disagree.
constexpr const char* kKeys[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};

// Frame 0 stands for a store nobody has written, where the string reads as empty.
std::string FrameText(int frame) { return frame == 0 ? "" : "frame " + std::to_string(frame); }

// Writes frame after frame as the game would, and tells the parent through the
// pipe each frame that commit() said was written. Runs until it is killed.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int report_fd) {
  eng::OpenResult r = KvStore::open(dir);
  if (!r.ok()) _exit(10);
  KvStore& store = *r.store;
  for (int frame = store.get_int("a") + 1;; ++frame) {
    for (const char* key : kKeys) store.set_int(key, frame);
    store.set_string("s", FrameText(frame));
    if (!store.commit()) _exit(11);
    // Reported only after commit() has succeeded, so a reported frame is one the store must keep.
    if (write(report_fd, &frame, sizeof frame) != sizeof frame) _exit(12);
    if (frame % 64 == 0 && !store.checkpoint()) _exit(13);  // kills land inside checkpoints too
  }
}

// Reads until the pipe ends and returns 0 if no frame was reported.
int LastReported(int fd) {
  int last = 0, frame = 0;
  while (read(fd, &frame, sizeof frame) == sizeof frame) last = frame;
  return last;
}

TEST(KvStoreDurability, KilledWriterLeavesWholeCommittedFrames) {
  TempDir dir;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delay_us(0, 12000);
  int newest = 0;
  for (int trial = 0; trial < 120; ++trial) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunWriter(dir.path(), fds[1]);
    }
    // While the parent held this end open, LastReported() would never see the pipe end.
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer gave up with code " << WEXITSTATUS(status);
    const int reported = LastReported(fds[0]);
    close(fds[0]);

    eng::OpenResult r = KvStore::open(dir.path());
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_TRUE(r.notice.empty()) << r.notice;
    const int frame = r.store->get_int("a");
    for (const char* key : kKeys) ASSERT_EQ(r.store->get_int(key), frame) << "trial " << trial << " key " << key;
    ASSERT_EQ(r.store->get_string("s"), FrameText(frame)) << "trial " << trial;
    // The frame may be newer than the report, as a kill can land between commit and write.
    ASSERT_GE(frame, reported) << "trial " << trial << ": a committed frame was lost";
    ASSERT_GE(frame, newest) << "trial " << trial << ": the store went back in time";
    newest = frame;
  }
  // Fails if each writer was killed before its first commit, which would prove nothing.
  EXPECT_GT(newest, 0);
}

}  // namespace
