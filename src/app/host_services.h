#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/persistence/folder_lock.h"
#include "platform/services/browser_opener.h"
#include "platform/services/http_client.h"

namespace eng {
class KvStore;
class World;
}  // namespace eng

namespace sl {

// What the game asks of the system it runs on, chosen once at start-up: the
// desktop's below, a browser page's in its own host. The game session takes
// them and nothing else looks further.
struct HostServices {
  // The HTTP client the game's services share; polled once a frame.
  std::function<std::unique_ptr<eng::HttpClient>()> http;
  // The window program's opener for web addresses (headless runs only record).
  std::function<std::unique_ptr<eng::BrowserOpener>()> browser;
  // How the store reaches its files: a SQLite file layer by name (empty:
  // SQLite's own), the data folder's lock (empty: an flock), and what makes a
  // commit durable once written (empty: SQLite's own syncs do).
  std::string store_vfs;
  eng::LockFolder lock_folder;
  std::function<void(eng::KvStore&)> after_commit;
  // What the player's quit does: true ends the frames (the desktop's program
  // then exits); a host that cannot exit does what it can and answers false,
  // and the game plays on.
  std::function<bool(eng::World&)> quit;
};

// libcurl, xdg-open, SQLite's own files under an flock, and quitting exits.
HostServices DesktopServices();

}  // namespace sl
