// The same faults on the real thing where the machine allows it: a tiny tmpfs
// that fills up and a read-only bind mount, each in a child process with its own
// mount namespace, and a save of another user's. Skips where mounting or changing
// user is not possible (no privilege).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <vector>

#include "app/prefs_command.h"
#include "platform/persistence/kv_store.h"
#include "platform/persistence/save_monitor.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::KvStore;

constexpr int kCannotMount = 77;

// Runs `body` in a child with a private mount namespace; its exit code is the
// number of the first check that failed, 0 when all held.
int InOwnMounts(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      _exit(kCannotMount);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// The folder mounted over itself, read-only (inside a child of InOwnMounts).
bool BindReadOnly(const char* d) {
  return mount(d, d, nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, d, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// A save holding some coins, written before the folder is mounted over.
bool SaveCoins(const fs::path& dir, int coins) {
  eng::OpenResult r = KvStore::open(dir);
  if (!r.ok()) return false;
  r.store->set_int("Coins", coins);
  return true;
}

// Writes until the file system refuses; returns the filler's path.
fs::path FillUp(const fs::path& dir) {
  const fs::path filler = dir / "filler";
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char> block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
  return filler;
}

TEST(RealMounts, AFullTmpfsStopsSavingAndSavesAgainWhenSpaceReturns) {
  TempDir dir;
  const int code = InOwnMounts([&]() -> int {
    if (mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=1m") != 0) return kCannotMount;
    {
      eng::OpenResult r = KvStore::open(dir.path());
      if (!r.ok()) return 1;
      r.store->set_int("Coins", 100);
      if (!r.store->checkpoint()) return 2;
      const fs::path filler = FillUp(dir.path());
      r.store->set_string("note", std::string(64 * 1024, 'n'));
      r.store->set_int("Coins", 280);
      if (r.store->commit()) return 3;
      if (r.store->save_fault() != eng::SaveFault::DiskFull) return 4;
      fs::remove(filler);
      if (!r.store->commit() || r.store->dirty_count() != 0) return 5;
    }
    {
      // Full at the start: the save is read and the game plays without saving.
      const fs::path filler = FillUp(dir.path());
      eng::OpenResult r = KvStore::open(dir.path());
      if (!r.ok()) return 6;
      if (r.store->get_int("Coins") != 280) return 7;
      if (r.store->writable() || r.store->save_fault() != eng::SaveFault::DiskFull) return 8;
      if (r.notice.find("the disk is full") == std::string::npos) return 9;
      fs::remove(filler);
    }
    return 0;
  });
  if (code == kCannotMount) GTEST_SKIP() << "mounting a tmpfs is not possible here";
  EXPECT_EQ(code, 0) << "check " << code << " failed";
}

// 104 KB left on a real file system: the log is folded back whenever it would
// fill the disk, so all 3000 purchases are kept.
TEST(RealMounts, ANearlyFullTmpfsKeepsSaving) {
  TempDir dir;
  const int code = InOwnMounts([&]() -> int {
    if (mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=1m") != 0) return kCannotMount;
    {
      eng::OpenResult r = KvStore::open(dir.path());
      if (!r.ok()) return 1;
      r.store->set_int("Coins", 1000000);
      if (!r.store->checkpoint()) return 2;
      const fs::path filler = FillUp(dir.path());
      fs::resize_file(filler, fs::file_size(filler) - 104 * 1024);
      for (int purchase = 1; purchase <= 3000; ++purchase) {
        r.store->set_int("Coins", 1000000 - purchase);
        r.store->set_int("SwordLegion", purchase);
        if (!r.store->commit()) return 3;
      }
    }
    eng::OpenResult again = KvStore::open(dir.path());
    if (!again.ok() || again.store->get_int("Coins") != 1000000 - 3000) return 4;
    return 0;
  });
  if (code == kCannotMount) GTEST_SKIP() << "mounting a tmpfs is not possible here";
  EXPECT_EQ(code, 0) << "check " << code << " failed";
}

TEST(RealMounts, AReadOnlyBindMountReadsButNeverWrites) {
  TempDir dir;
  ASSERT_TRUE(SaveCoins(dir.path(), 5000));
  const int code = InOwnMounts([&]() -> int {
    const char* d = dir.path().c_str();
    if (!BindReadOnly(d)) return kCannotMount;
    {
      eng::OpenResult r = KvStore::open(dir.path());
      if (!r.ok()) return 1;
      if (r.store->writable() || r.store->save_fault() != eng::SaveFault::ReadOnly) return 2;
      if (r.store->get_int("Coins") != 5000 || r.store->is_new()) return 3;
      if (r.notice.find("cannot be saved") == std::string::npos) return 4;
    }
    std::ostringstream out, err;
    if (sl::RunPrefsCommand({"get", "Coins"}, dir.path(), out, err) != 0 || out.str() != "5000\n") return 5;
    if (sl::RunPrefsCommand({"set", "Coins", "int", "1"}, dir.path(), out, err) != 1) return 6;
    return 0;
  });
  if (code == kCannotMount) GTEST_SKIP() << "a read-only bind mount is not possible here";
  EXPECT_EQ(code, 0) << "check " << code << " failed";
}

// A folder mounted read-only at start and writable later: the next retry opens
// the save for writing and what changed meanwhile is written.
TEST(RealMounts, AFolderWritableAgainIsSavedTo) {
  TempDir dir;
  ASSERT_TRUE(SaveCoins(dir.path(), 5000));
  const int code = InOwnMounts([&]() -> int {
    const char* d = dir.path().c_str();
    if (!BindReadOnly(d)) return kCannotMount;
    {
      eng::OpenResult r = KvStore::open(dir.path());
      if (!r.ok() || r.store->writable() || !r.store->can_retry_writing()) return 1;
      int stops = 0, resumes = 0;
      eng::SaveMonitor saves(
          *r.store, [](const std::string&) {},
          [&](const std::string& text) { (text == eng::SaveMonitor::kWorkingAgain ? resumes : stops)++; });
      r.store->set_int("Coins", 280);
      saves.commit(eng::SaveMonitor::kRetrySeconds);
      if (r.store->writable()) return 2;
      if (mount(nullptr, d, nullptr, MS_REMOUNT | MS_BIND, nullptr) != 0) return 3;
      saves.commit(eng::SaveMonitor::kRetrySeconds + 1);  // not yet due
      if (r.store->writable()) return 4;
      saves.commit(2 * eng::SaveMonitor::kRetrySeconds);
      if (!r.store->writable() || r.store->dirty_count() != 0 || resumes != 1 || stops != 0) return 5;
    }
    eng::OpenResult again = KvStore::open(dir.path());
    if (!again.ok() || again.store->get_int("Coins") != 280) return 6;
    return 0;
  });
  if (code == kCannotMount) GTEST_SKIP() << "a read-only bind mount is not possible here";
  EXPECT_EQ(code, 0) << "check " << code << " failed";
}

// A save the player may not read (another user's, mode 0600) is not the folder's
// fault: the player is told the progress could not be read, and where.
TEST(RealMounts, ASaveThatCannotBeReadIsSaidToBeUnreadable) {
  if (geteuid() != 0) GTEST_SKIP() << "changing user needs root";
  TempDir dir;
  ASSERT_TRUE(SaveCoins(dir.path(), 5000));
  const fs::path db = dir.path() / KvStore::kDbFileName;
  ASSERT_EQ(chmod(db.c_str(), 0600), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(chmod((dir.path() / KvStore::kLockFileName).c_str(), 0666), 0);
  const auto bytes_before = fs::file_size(db);
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(kCannotMount);
    eng::OpenResult r = KvStore::open(dir.path());
    if (!r.ok()) _exit(1);
    if (r.store->writable() || r.store->get_int("Coins") != 0) _exit(2);
    if (r.notice.find("could not be read") == std::string::npos) _exit(3);
    if (r.notice.find(db.string()) == std::string::npos) _exit(4);
    if (r.notice.find("cannot be written") != std::string::npos) _exit(5);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "cannot become another user here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "check " << WEXITSTATUS(status) << " failed";
  EXPECT_EQ(fs::file_size(db), bytes_before);
  EXPECT_EQ(KvStore::open(dir.path()).store->get_int("Coins"), 5000);
}

}  // namespace
