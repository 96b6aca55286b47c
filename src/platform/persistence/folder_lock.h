#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng {

// Held while a store is open in a data folder, so that two games never write
// one; letting go of it releases the folder.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

struct FolderLockResult {
  enum class Outcome { Held, Busy, Failed };
  Outcome outcome = Outcome::Failed;
  std::unique_ptr<FolderLock> lock;  // when Held
  // Held, though the folder would not let the lock be written (its errno; 0
  // when it did): a folder that refuses writes still says whether a game runs.
  int unwritable_errno = 0;
  std::string error;  // one line: why it failed, or why the folder refused
};

// Takes the lock of a data folder, or finds another game holding it; never waits.
using LockFolder = std::function<FolderLockResult(const std::filesystem::path& data_dir)>;

// The desktop's lock: an flock on `lock_file`, which the system drops if the
// game dies.
FolderLockResult FlockFolder(const std::filesystem::path& lock_file);

}  // namespace eng
