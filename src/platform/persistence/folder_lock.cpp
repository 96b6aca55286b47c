#include "platform/persistence/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// The descriptor the flock lives on (none: a folder without a lock file, where
// nobody can be writing anyway); closing it drops the lock.
class Flock : public FolderLock {
 public:
  explicit Flock(int fd) : fd_(fd) {}
  ~Flock() override {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_;
};

}  // namespace

FolderLockResult FlockFolder(const std::filesystem::path& lock_file) {
  FolderLockResult result;
  int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    result.unwritable_errno = errno;
    result.error = "cannot open " + lock_file.string() + ": " + std::strerror(result.unwritable_errno);
    fd = ::open(lock_file.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      result.outcome = FolderLockResult::Outcome::Busy;
    } else {
      result.outcome = FolderLockResult::Outcome::Failed;
      result.error = "cannot lock " + lock_file.string() + ": " + std::strerror(err);
    }
    return result;
  }
  result.outcome = FolderLockResult::Outcome::Held;
  result.lock = std::make_unique<Flock>(fd);
  return result;
}

}  // namespace eng
