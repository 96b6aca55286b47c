#pragma once
#include <memory>
#include <string>

#include "app/host_services.h"
#include "app/options.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "platform/services/http_client.h"
#include "platform/persistence/save_monitor.h"
#include "platform/render/notice_board.h"
#include "platform/services/browser_opener.h"
#include "platform/services/local_advert_service.h"
#include "platform/services/local_leaderboard_service.h"

namespace sl {

// One running game: the saved state, the world and its scenes, shared by the
// window program, the headless runner and the simulation. What it needs of the
// system (HTTP, the browser, the store's files and lock, quitting) comes from
// `services`, the desktop's unless the host gives its own.
class GameSession {
 public:
  explicit GameSession(HostServices services = DesktopServices()) : services_(std::move(services)) {}

  // Opens the store of the data folder; false with `error` set when it cannot.
  // A folder that cannot be written still opens: the game plays without saving.
  bool open(const AppOptions& options, std::string& error, const eng::OpenOptions& store_options = {});
  // For tests: a store that lives in memory only.
  void open_in_memory(uint64_t seed);

  eng::World& world() { return *world_; }
  eng::LocalLeaderboardService& leaderboards() { return *leaderboards_; }
  eng::RecordingBrowserOpener& browser() { return browser_; }
  PrefsStore& prefs() { return *prefs_; }
  eng::KvStore& store() { return *store_; }
  // Set when a save was moved aside or cannot be written: shown to the player once.
  const std::string& notice() const { return notice_; }
  eng::NoticeBoard& notices() { return notices_; }
  // After a failed open: another game holds the data folder.
  bool locked_out() const { return locked_out_; }
  const HostServices& services() const { return services_; }

 private:
  void wire(uint64_t seed);
  HostServices services_;
  std::unique_ptr<eng::KvStore> store_;
  std::unique_ptr<eng::SaveMonitor> saves_;
  eng::NoticeBoard notices_;
  std::unique_ptr<PrefsStore> prefs_;
  // Before the world: its objects stop listening to the adverts as it goes.
  std::unique_ptr<eng::LocalAdvertService> adverts_;
  std::unique_ptr<eng::HttpClient> http_;
  std::unique_ptr<eng::LocalLeaderboardService> leaderboards_;
  // The window program puts the system's opener in front of this one.
  eng::RecordingBrowserOpener browser_;
  std::unique_ptr<eng::World> world_;
  std::string notice_;
  std::vector<std::string> warnings_;
  bool locked_out_ = false;
};

}  // namespace sl
