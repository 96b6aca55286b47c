#include "economy/daily_reward.h"

#include <chrono>
#include <functional>
#include <thread>

#include "battle/battle_fixture.h"
#include "economy/time_manager.h"
#include "platform/services/curl_http_client.h"
#include "platform/services/local_time_server.h"
#include "platform/services/scripted_http_client.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

// The reward panel and the run's time manager over a scripted time service.
struct Daily : sltest::BattleWorld {
  eng::ScriptedHttpClient http;
  sl::TimeManager* tm = nullptr;
  sl::DailyReward* reward = nullptr;
  eng::Label* label = nullptr;
  eng::Button* button = nullptr;
  eng::Image* bar = nullptr;

  Daily() {
    w.provide<eng::HttpClient>(&http);
    w.pollers.push_back([this](eng::World&) { http.Poll(); });
    w.register_scene(0, "menu", [](eng::World&) {});
    w.load_scene_now(0);
  }
  ~Daily() override { w.load_scene_now(0); }

  void build(int hours = 2, int minutes = 0, int secs = 0) {
    if (!sl::TimeManager::sharedInstance) {
      tm = &w.create("time").add<sl::TimeManager>();
      tm->_url = "http://time.test/";
    }
    eng::GameObject& panel = w.create("daily reward");
    reward = &panel.add<sl::DailyReward>();
    eng::GameObject& b = w.create("claim", &panel);
    button = &b.add<eng::Button>();
    label = &b.add<eng::Label>("");
    eng::GameObject& p = w.create("bar", &panel);
    bar = &p.add<eng::Image>("");
    reward->timeLabel = b.handle();
    reward->timerButton = b.handle();
    reward->_progress = p.handle();
    reward->maxEnergy = 32;
    reward->hours = hours;
    reward->minutes = minutes;
    reward->seconds = secs;
    frames(1);
  }
  // Answers the newest request with this moment of the service; older ones are dropped.
  void answer(const std::string& reply) {
    std::uint64_t newest = http.newest();
    while (http.oldest() != newest) http.Cancel(http.oldest());
    http.Reply(newest, eng::HttpReply{true, 200, reply, {}});
    frames(2);
  }
  void restart() {
    w.load_scene_now(0);
    build();
  }
};

TEST_F(Daily, FirstRunRefillsAtOnceThenStampsTheServicesTime) {
  prefs.SetInt("Energy", 5);
  build();
  EXPECT_EQ(prefs.GetInt("Energy"), 32);
  EXPECT_EQ(prefs.GetString("_timer"), "Standby");
  EXPECT_EQ(label->text, "Checking the time");
  EXPECT_FALSE(button->interactable);
  answer("2026-12-25/10:00:00");
  EXPECT_EQ(prefs.GetString("_timer"), "10:00:00");
  EXPECT_EQ(prefs.GetInt("_date"), 20261225);
  EXPECT_EQ(label->text, "NOT READY");
  EXPECT_NEAR(bar->fill_amount, 1.0f, 0.01);
}

TEST_F(Daily, SameDayCountsDownTheRestAndAsksTheServiceAgain) {
  prefs.SetString("_timer", "10:00:00");
  prefs.SetInt("_date", 20261225);
  prefs.SetInt("Energy", 3);
  prefs.SetInt("maxEnergy", 40);
  build(0, 0, 4);
  answer("2026-12-25/10:00:01");
  EXPECT_EQ(prefs.GetInt("Energy"), 3);
  EXPECT_NEAR(bar->fill_amount, 0.75f, 0.01);
  // Paused: the bar stands still.
  w.set_time_scale(0);
  seconds(5);
  EXPECT_NEAR(bar->fill_amount, 0.75f, 0.01);
  EXPECT_EQ(http.pending(), 0u);
  w.set_time_scale(1);
  seconds(3.1f);
  // The countdown is over: the service decides, and it says only 2 s have passed.
  ASSERT_EQ(http.pending(), 1u);
  answer("2026-12-25/10:00:02");
  EXPECT_EQ(prefs.GetInt("Energy"), 3);
  EXPECT_NEAR(bar->fill_amount, 0.5f, 0.01);
  seconds(2.1f);
  answer("2026-12-25/10:00:05");
  // The refill grants the cap as the reward sees it: a stored 40.
  EXPECT_EQ(prefs.GetInt("Energy"), 40);
  EXPECT_EQ(prefs.GetString("_timer"), "Standby");
  answer("2026-12-25/10:00:05");
  EXPECT_EQ(prefs.GetString("_timer"), "10:00:05");
}

TEST_F(Daily, DayChangesAndStoredDataThatCannotBeTrusted) {
  struct Case {
    const char* timer;
    int date;
    const char* reply;
    bool refill;
    const char* stampedTimer;
  } cases[] = {
      {"23:59:00", 20261224, "2026-12-25/00:00:10", true, "Standby"},    // a new day, however soon
      {"10:00:00", 20261225, "2026-12-25/12:00:00", true, "Standby"},    // the period has passed
      {"10:00:00", 20261225, "2026-12-25/11:30:00", false, "10:00:00"},  // not yet
      {"10:00:00", 20270101, "2026-12-25/11:00:00", false, "11:00:00"},  // a day ahead: counts from now
      {"garbage", 20261225, "2026-12-25/11:00:00", false, "11:00:00"},   // unreadable: counts from now
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer + std::string(" ") + c.reply);
    prefs.SetString("_timer", c.timer);
    prefs.SetInt("_date", c.date);
    prefs.SetInt("Energy", 50);
    prefs.SetInt("maxEnergy", 0);
    restart();
    answer(c.reply);
    EXPECT_EQ(prefs.GetString("_timer"), c.stampedTimer);
    // Never lowered: 50 stays 50 even when refilled.
    EXPECT_EQ(prefs.GetInt("Energy"), 50);
    while (http.pending()) {
      http.Fail();
      frames(1);
    }
  }
  // Refilled: an energy below the cap rises to it (32 with a stored cap below 33).
  prefs.SetString("_timer", "09:00:00");
  prefs.SetInt("_date", 20261225);
  prefs.SetInt("Energy", 10);
  prefs.SetInt("maxEnergy", 24);
  restart();
  answer("2026-12-25/11:30:00");
  EXPECT_EQ(prefs.GetInt("Energy"), 32);
}

TEST_F(Daily, BadAnswersAndOldAnswersChangeNothing) {
  prefs.SetString("_timer", "10:00:00");
  prefs.SetInt("_date", 20261224);
  prefs.SetInt("Energy", 1);
  build();
  EXPECT_EQ(label->text, "Checking the time");  // while the request is open
  for (const char* bad : {"", "garbage", "2026-12-25/25:00:00", "2026-12-25"}) {
    http.ReplyText(bad);
    frames(2);
  }
  http.Reply(eng::HttpReply{false, 500, "2026-12-25/10:00:00", "status 500"});
  frames(2);
  EXPECT_EQ(prefs.GetInt("Energy"), 1);
  EXPECT_EQ(label->text, "Energy 1");  // no answer: nothing is being checked any more
  EXPECT_TRUE(tm->_currentDate.empty());

  // Two checks at once: the older one's answer is dropped, the newer decides.
  std::uint64_t older = http.oldest();
  reward->validateTime();
  frames(1);
  http.Reply(older, eng::HttpReply{true, 200, "2026-12-25/10:00:00", {}});
  frames(2);
  EXPECT_EQ(prefs.GetInt("Energy"), 1);
  EXPECT_TRUE(tm->_currentDate.empty());
  http.ReplyText("2026-12-26/10:00:00");
  frames(2);
  EXPECT_EQ(prefs.GetInt("Energy"), 32);
}

// A day that does not exist is a bad answer: no refill, nothing stamped.
TEST_F(Daily, AnImpossibleDayIsABadAnswer) {
  prefs.SetString("_timer", "10:00:00");
  prefs.SetInt("_date", 20310228);
  prefs.SetInt("Energy", 1);
  build();
  answer("2031-02-29/10:00:00");
  EXPECT_EQ(prefs.GetInt("Energy"), 1);
  EXPECT_EQ(prefs.GetInt("_date"), 20310228);
  EXPECT_TRUE(tm->_currentDate.empty());
  reward->validateTime();
  frames(1);
  answer("2031-03-01/10:00:00");
  EXPECT_EQ(prefs.GetInt("Energy"), 32);
  answer("2031-03-01/10:00:01");  // the refill's stamp
  EXPECT_EQ(prefs.GetInt("_date"), 20310301);
}

TEST_F(Daily, AnEmptyPeriodTurnsTheRewardOff) {
  prefs.SetInt("Energy", 2);
  build(0, 0, 0);
  EXPECT_FALSE(reward->enabled);
  EXPECT_EQ(prefs.GetInt("Energy"), 2);
  EXPECT_FALSE(sl::DailyReward::ValidPeriod(24, 0, 0));
  EXPECT_TRUE(sl::DailyReward::ValidPeriod(0, 0, 3));
}

TEST_F(Daily, NoServiceAddressAsksNothingAndTheGameGoesOn) {
  tm = &w.create("time").add<sl::TimeManager>();
  tm->_url = "";
  build();
  seconds(1);
  EXPECT_EQ(http.pending(), 0u);
  // Nothing is asked, so nothing is said of checking: the panel shows the energy.
  EXPECT_EQ(label->text, "Energy 32");
  EXPECT_EQ(prefs.GetInt("Energy"), 32);
  prefs.SetInt("Energy", 12);  // spent in a battle, or bought in the shop
  frames(1);
  EXPECT_EQ(label->text, "Energy 12");
}

// The whole cycle over real HTTP against the local server: one refill, none
// before the 3 s period has passed on the server's clock, one after it.
TEST(DailyRewardServer, RefillsOnceThenAgainAfterThePeriod) {
  eng::LocalTimeServer server(1798192800);
  ASSERT_TRUE(server.ok());
  eng::CurlHttpClient http(1000);
  auto kv = eng::KvStore::in_memory();
  sl::PrefsStore prefs(*kv);
  eng::World w(3);
  w.echo_log = false;
  w.provide<sl::PrefsStore>(&prefs);
  w.provide<eng::HttpClient>(&http);
  w.pollers.push_back([&](eng::World&) { http.Poll(); });
  auto build = [&](eng::World& world) {
    if (!sl::TimeManager::sharedInstance) world.create("time").add<sl::TimeManager>()._url = server.url();
    eng::GameObject& panel = world.create("daily reward");
    auto& r = panel.add<sl::DailyReward>();
    r.maxEnergy = 32;
    r.seconds = 3;
  };
  w.register_scene(0, "menu", build);
  w.load_scene_now(0);
  // Real time passes for the server while the world runs at its fixed step; the
  // checks end when the reward's check has had its answer.
  auto checked = [&] {
    auto* r = w.find_first<sl::DailyReward>();
    return r && r->_timerIsReady;
  };
  auto run_until = [&](const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      w.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  ASSERT_TRUE(run_until(checked));
  EXPECT_EQ(prefs.GetInt("Energy"), 32);
  EXPECT_EQ(prefs.GetInt("_date"), 20261225);
  prefs.SetInt("Energy", 0);
  w.load_scene_now(0);
  ASSERT_TRUE(run_until(checked));
  EXPECT_EQ(prefs.GetInt("Energy"), 0);  // not again within the period
  server.Jump(5);
  w.load_scene_now(0);
  ASSERT_TRUE(run_until([&] { return prefs.GetInt("Energy") == 32; }));
  EXPECT_TRUE(run_until(checked));
}

}  // namespace
