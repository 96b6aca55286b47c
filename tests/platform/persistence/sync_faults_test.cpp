// No room at a sync: the system's fsync and fdatasync are replaced in this test
// program so that one call, chosen by its number, fails with ENOSPC as a nearly
// full disk makes it. Every other call goes to the kernel.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/persistence/kv_store.h"
#include "platform/persistence/store_fixture.h"

namespace sync_faults {
// The number of the sync call that fails, counted from 0 once armed; negative: none.
std::atomic<int> fail_at{-1};
std::atomic<int> calls{0};

bool refuse() {
  const int at = fail_at.load();
  if (at < 0 || calls.fetch_add(1) != at) return false;
  errno = ENOSPC;
  return true;
}
void arm(int at) {
  calls = 0;
  fail_at = at;
}
}  // namespace sync_faults

extern "C" int fdatasync(int fd) {
  if (sync_faults::refuse()) return -1;
  return int(syscall(SYS_fdatasync, fd));
}
extern "C" int fsync(int fd) {
  if (sync_faults::refuse()) return -1;
  return int(syscall(SYS_fsync, fd));
}

namespace {

namespace fs = std::filesystem;
using eng::KvStore;

// A new store's first syncs, one failing at a time: the game plays on (saying
// so when it cannot save), nothing is taken for a damaged save, and the next
// start makes the store as if nothing had happened.
TEST(SyncFaults, NoRoomAtAnySyncOfANewStorePlaysOn) {
  int syncs_of_a_new_store = 0;
  {
    TempDir dir;
    sync_faults::arm(1 << 30);
    {
      eng::OpenResult r = KvStore::open(dir.path());
      ASSERT_TRUE(r.ok()) << r.message;
      r.store->set_int("Gems", 60);
      ASSERT_TRUE(r.store->commit());
    }
    syncs_of_a_new_store = sync_faults::calls.load();
    sync_faults::arm(-1);
  }
  ASSERT_GT(syncs_of_a_new_store, 0);
  for (int at = 0; at < syncs_of_a_new_store; ++at) {
    TempDir dir;
    sync_faults::arm(at);
    {
      eng::OpenResult r = KvStore::open(dir.path());
      ASSERT_TRUE(r.ok()) << "sync " << at << ": " << r.message;
      if (!r.store->writable()) {
        EXPECT_NE(r.notice.find("cannot be saved"), std::string::npos) << "sync " << at << ": " << r.notice;
      }
      r.store->set_int("Gems", 60);
      r.store->commit();
    }
    sync_faults::arm(-1);
    eng::OpenResult again = KvStore::open(dir.path());
    ASSERT_TRUE(again.ok()) << "sync " << at << ": " << again.message;
    EXPECT_TRUE(again.notice.empty()) << "sync " << at << ": " << again.notice;
    EXPECT_TRUE(again.store->writable()) << "sync " << at;
    EXPECT_TRUE(store_test::FilesWith(dir.path(), ".db.").empty()) << "sync " << at;
    again.store->set_int("Gems", 61);
    EXPECT_TRUE(again.store->commit()) << "sync " << at;
  }
}

}  // namespace
