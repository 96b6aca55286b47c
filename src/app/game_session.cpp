#include "app/game_session.h"

#include "economy/advert_card_look.h"
#include "scenes/scene_registry.h"


namespace sl {

bool GameSession::open(const AppOptions& options, std::string& error, const eng::OpenOptions& store_options) {
  std::filesystem::path dir = options.data_dir.empty() ? eng::default_data_dir() : std::filesystem::path(options.data_dir);
  // The host's file layer, lock and durability, unless the caller gave its own.
  eng::OpenOptions o = store_options;
  if (o.vfs.empty()) o.vfs = services_.store_vfs;
  if (!o.lock) o.lock = services_.lock_folder;
  if (!o.after_commit) o.after_commit = services_.after_commit;
  eng::OpenResult r = eng::KvStore::open(dir, o);
  if (!r.ok()) {
    error = r.message;
    locked_out_ = r.error == eng::OpenResult::Error::Locked;
    return false;
  }
  store_ = std::move(r.store);
  notice_ = r.notice;
  warnings_ = std::move(r.warnings);
  wire(options.seed);
  return true;
}

void GameSession::open_in_memory(uint64_t seed) {
  store_ = eng::KvStore::in_memory();
  wire(seed);
}

void GameSession::wire(uint64_t seed) {
  prefs_ = std::make_unique<PrefsStore>(*store_);
  world_ = std::make_unique<eng::World>(seed);
  eng::World& w = *world_;
  w.provide<PrefsStore>(prefs_.get());
  adverts_ = std::make_unique<eng::LocalAdvertService>(w, GameAdvertCardLook());
  w.provide<eng::AdvertService>(adverts_.get());
  w.pollers.push_back([ads = adverts_.get()](eng::World& world) { ads->Poll(world); });
  if (services_.http) http_ = services_.http();
  if (http_) {
    w.provide<eng::HttpClient>(http_.get());
    w.pollers.push_back([http = http_.get()](eng::World&) { http->Poll(); });
  }
  w.provide<eng::NoticeBoard>(&notices_);
  // Asked at each write: the store opens its file again once it can write there.
  leaderboards_ = std::make_unique<eng::LocalLeaderboardService>([store = store_.get()] { return store->database(); });
  w.provide<eng::LeaderboardService>(leaderboards_.get());
  w.provide<eng::BrowserOpener>(&browser_);
  eng::KvStore* store = store_.get();
  // The frame's changed keys go to disk in one transaction; the log is folded in
  // at scene loads, where a short hitch does not show.
  saves_ = std::make_unique<eng::SaveMonitor>(
      *store, [&w](const std::string& line) { w.log(line); },
      [this](const std::string& text) { notices_.show(text); });
  w.frame_end.push_back([this](eng::World& world) {
    saves_->commit(world.time().unscaled_time);
    notices_.advance(world.time().unscaled_delta_time);
  });
  w.scene_loaded.push_back([store](eng::World&) { store->checkpoint(); });
  RegisterScenes(w);
  for (const std::string& line : warnings_) w.log("saved progress: " + line);
  if (!notice_.empty()) {
    w.log(notice_);
    notices_.show(notice_);
  }
}

}  // namespace sl
