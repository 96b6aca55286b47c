/*
 * Plays battles with a bot and reports them as JSON. RunSim checks the arguments, gives each run a
 * seed and a level, and calls SimulateBattle; results go to out, while timings and the summary go
 * to err, so out holds nothing but result lines. SimulateBattle fills a fresh in-memory store,
 * loads the level, then repeats bot, frame, count until the battle has a result. SideCount and
 * PowerTally build their totals from what they see after each frame, so a skipped scan could miss
 * a short-lived unit or power.
 */
#include "app/sim.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <unordered_set>

#include "app/game_session.h"
#include "app/input_limits.h"
#include "app/sim_bot.h"
#include "economy/upgrade_table.h"
#include "app/whole_number.h"
#include "base/prefs_keys.h"
#include "base/tags.h"
#include "battle/battle_report.h"
#include "battle/destroytower.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/gtower.h"
#include "platform/animation/animator.h"
#include "powers/fireball.h"
#include "scenes/level_table.h"

namespace sl {

namespace {

// After the outcome the random player stays on to leave through the end panel.
constexpr double kEpilogueSeconds = 8;

// Any other name, normal included, gives 0.6; ParseSimArguments has already refused unknown words
// from the command line.
float DifficultyValue(const std::string& name) {
  if (name == "hard") return 1.2f;
  if (name == "insane") return 1.8f;
  return 0.6f;
}

SimBot::Kind BotKind(const std::string& name) {
  if (name == "idle") return SimBot::Kind::Idle;
  if (name == "random") return SimBot::Kind::Random;
  if (name == "newcomer") return SimBot::Kind::Newcomer;
  if (name == "planner") return SimBot::Kind::Planner;
  return SimBot::Kind::Greedy;
}

// Every unit a side fields, told by its handle; lost once gone or dying.
struct SideCount {
  // Per object slot, the newest generation counted: a slot holds one object after
  // another, each with a higher generation, so an older one is never seen afresh.
  std::vector<uint32_t> newest;
  int seen = 0;
  int alive = 0;

  // alive is counted afresh on each call while seen only grows, so one call has to name all the
  // side's tags; a call per tag would leave alive holding just the last one.
  void Scan(const eng::World& w, std::initializer_list<std::string_view> tags) {
    alive = 0;
    for (std::string_view tag : tags)
      w.for_each_with_tag(tag, [&](eng::GameObject& o) {
        eng::ObjectHandle h = o.handle();
        if (h.index >= newest.size()) newest.resize(h.index + 1, 0);
        // Slots start at 0, so generation 1 in slot 7 counts once, is passed over on later frames,
        // and generation 2 in the same slot counts as a second unit.
        if (h.generation > newest[h.index]) {
          newest[h.index] = h.generation;
          ++seen;
        }
        const auto* a = o.get<eng::Animator>();
        // A unit playing its death is still in the world but no longer alive; one with no animator
        // counts as alive for as long as it exists.
        if (!a || !a->GetBool("dead")) ++alive;
      });
  }
  int deployed() const { return seen; }
  int lost() const { return deployed() - alive; }
};

// The powers the player used: each dragon, each thrown ball, each spent charge.
struct PowerTally {
  // Sets of handles, because the same dragon or ball is met on many frames and must count once.
  std::unordered_set<uint64_t> dragons, throws;
  int charges = 0;
  // -1 means not read yet, so the first scan only records the starting charges and counts none as
  // spent.
  int stored[5] = {-1, -1, -1, -1, -1};

  void Scan(const eng::World& w, const PrefsStore& prefs) {
    if (const eng::GameObject* d = w.find_with_tag(tags::kDragon)) dragons.insert(Key(d->handle()));
    if (const auto* ball = w.find_first<Fireball>(); ball && ball->thrown()) throws.insert(Key(ball->object().handle()));
    const std::string_view counted[] = {keys::kArrowRain, keys::kSwordLegion, keys::kBowsLegion, keys::kShieldsLegion,
                                      keys::kMixteLegion};
    for (int i = 0; i < 5; ++i) {
      int now = prefs.GetInt(counted[i]);
      // Only a drop is use: from 3 to 1 adds 2, while a rise from 1 to 3 adds nothing and becomes
      // the new base.
      if (stored[i] > now) charges += stored[i] - now;
      stored[i] = now;
    }
  }
  int used() const { return int(dragons.size() + throws.size()) + charges; }
  // The slot fills the high 32 bits and the generation the low ones, so two handles share a key
  // only when both parts are equal.
  static uint64_t Key(eng::ObjectHandle h) { return (uint64_t(h.index) << 32) | h.generation; }
};

}  // namespace

// Reads name and value pairs into o as it goes. On failure o keeps the values set before the bad
// one, so callers must not use it; a repeated name takes the last value.
bool ParseSimArguments(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
  auto fail = [&](std::string message) {
    error = std::move(message);
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Checked before the name is looked at, so an unknown word in last place is reported as
    // needing a value.
    if (i + 1 >= args.size()) return fail(a + " needs a value");
    const std::string& v = args[++i];
    long long n = 0;
    if (a == "--bot") {
      if (v != "idle" && v != "greedy" && v != "random" && v != "newcomer" && v != "planner")
        return fail("--bot is idle, greedy, random, newcomer or planner");
      o.bot = v;
    } else if (a == "--level") {
      // Level 0 stands for all; RunSim then picks a level for each run.
      if (v == "all") o.level = 0;
      else if (ParseWholeNumber(v, n) && n >= 1 && n <= LevelCount()) o.level = int(n);
      else return fail("--level is 1 to " + std::to_string(LevelCount()) + " or all");
    } else if (a == "--difficulty") {
      if (v != "normal" && v != "hard" && v != "insane") return fail("--difficulty is normal, hard or insane");
      o.difficulty = v;
    } else if (a == "--mode") {
      if (v != "normal" && v != "insane") return fail("--mode is normal or insane");
      o.mode = v;
    } else if (a == "--seed") {
      // Has its own parser because seeds use the full unsigned 64-bit range, the upper half of
      // which does not fit the long long used for the other numbers.
      std::optional<uint64_t> seed = ParseSeed(v);
      if (!seed) return fail("--seed needs a whole number from 0 to 18446744073709551615");
      o.seed = *seed;
    } else if (a == "--runs") {
      if (!ParseWholeNumber(v, n) || n < 1 || n > 100000) return fail("--runs needs a count from 1");
      o.runs = int(n);
    } else if (a == "--powers") {
      if (v != "on" && v != "off") return fail("--powers is on or off");
      o.powers = v == "on";
    } else if (a == "--upgrades") {
      if (v != "none" && v != "max") return fail("--upgrades is none or max");
      o.maxUpgrades = v == "max";
    } else if (a == "--limit") {
      if (!ParseWholeNumber(v, n) || n < 1 || n > 36000) return fail("--limit needs battle seconds from 1");
      o.limit = double(n);
    } else {
      return fail("unknown sim argument '" + a + "'");
    }
  }
  return true;
}

SimResult SimulateBattle(const SimOptions& o, int level, uint64_t seed,
                         const std::function<void(eng::World&)>& afterOutcome) {
  auto wall_start = std::chrono::steady_clock::now();
  GameSession session;
  session.open_in_memory(seed);
  eng::World& w = session.world();
  w.echo_log = false;
  w.unseen = true;
  PrefsStore& prefs = session.prefs();
  // As the main menu writes them.
  bool insane = o.mode == "insane";
  prefs.SetString(keys::kGameMode, insane ? keys::kInsaneMode : keys::kNormalMode);
  prefs.SetInt(keys::kTowerDivisor, insane ? 2 : 1);
  prefs.SetFloat(keys::kDifficulty, DifficultyValue(o.difficulty));
  prefs.SetInt(keys::kMaxEnergy, 24);
  prefs.SetInt(keys::kEnergy, 24);
  // A fresh store for every battle, so the upgrades are the sim's to set.
  if (o.maxUpgrades)
    for (const UpgradeKind& kind : kUpgradeKinds) prefs.SetInt(ModeKey(prefs, kind.keyPrefix), kMaxUpgradeLevel);
  // The multiplier is odd, so different seeds stay different when the product wraps at 64 bits,
  // and adding the level gives the bot another sequence on each level. The same seed and level
  // repeat the same bot seed.
  SimBot bot(BotKind(o.bot), seed * 0x9E3779B97F4A7C15ull + uint64_t(level), o.powers);
  if (o.bot == "random") {
    prefs.SetInt(keys::kDoubleTime, 2);
    prefs.SetInt(keys::kDoubleResources, 2);
    if (o.powers) {
      // A charge of every stored power, and a second rain.
      prefs.SetInt(keys::kArrowRain, 2);
      for (std::string_view legion : {keys::kSwordLegion, keys::kBowsLegion, keys::kShieldsLegion, keys::kMixteLegion})
        prefs.SetInt(legion, 1);
    }
  }
  // Loaded only after the preferences are written, so the level starts with this battle's mode,
  // difficulty, upgrades and charges already in the store.
  w.load_scene_now(level);

  SimResult r;
  auto frames_start = std::chrono::steady_clock::now();
  r.setupSeconds = std::chrono::duration<double>(frames_start - wall_start).count();
  SideCount player, enemy;
  PowerTally powers;
  const float step = eng::Time::kFixedStep;
  // The clock's object: a retry builds a new one, and the battle starts over.
  eng::ObjectHandle clock_object;
  for (;;) {
    // The bot acts before the step, so what it does is there for the frame that is then counted.
    bot.Act(w);
    w.frame(step);
    ++r.frames;
    // Must come before the tower tests: once the level is gone its towers are too, and a missing
    // enemy tower would read as a win.
    if (w.active_scene() != level) {
      r.result = "left";
      break;
    }
    const auto* clock = w.find_first<EnemyResourceSysteme>();
    if (clock && clock->object().handle() != clock_object) {
      // Not done for the first clock, when the handle is still null. On a retry the unit counts
      // restart, while r.frames and the powers used run on over both attempts.
      if (!clock_object.is_null()) player = {}, enemy = {};
      clock_object = clock->object().handle();
    }
    player.Scan(w, {tags::kSwordman, tags::kBowman, tags::kGShieldman});
    enemy.Scan(w, {tags::kAppoSwordman, tags::kAppoBowman, tags::kBShieldman});
    powers.Scan(w, prefs);
    r.battleTime = clock ? clock->timer : 0;
    const auto* enemyTower = w.find_first<Destroytower>();
    const auto* playerTower = w.find_first<Gtower>();
    // A tower that is gone counts as fallen. The order settles ties: if both towers fall in one
    // frame it is a win, and a fall on the frame that reaches the limit is not a timeout.
    if (!enemyTower || enemyTower->health <= 0) r.result = "win";
    else if (!playerTower || playerTower->health <= 0) r.result = "loss";
    else if (r.battleTime >= o.limit) r.result = "timeout";
    if (!r.result.empty()) break;
  }
  // Taken before the epilogue, whose frames would otherwise add units and powers from after the
  // outcome.
  r.playerDeployed = player.deployed();
  r.playerLost = player.lost();
  r.enemyDeployed = enemy.deployed();
  r.enemyLost = enemy.lost();
  r.powersUsed = powers.used();
  if (auto* report = BattleReport::Of(w)) {
    report->Close();  // a timeout, or a tower brought down other than by a blow
    r.report = report->Summary().Json();
  }
  if (afterOutcome) afterOutcome(w);
  // frames stops at the outcome and is what SimLine prints; framesRun also takes in the epilogue,
  // so that it covers the same stretch as wallSeconds.
  r.framesRun = r.frames;
  if (o.bot == "random" && r.result != "left") {
    long epilogue = long(kEpilogueSeconds / double(step));
    // Ends early once the bot has left the level; the result already decided stays as it is.
    for (long i = 0; i < epilogue && w.active_scene() == level; ++i) {
      bot.Act(w);
      w.frame(step);
      ++r.framesRun;
    }
  }
  r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - frames_start).count();
  return r;
}

// The report is pasted in without quotes because it is JSON already; the cast of the seed makes it
// match %llu on platforms where uint64_t is another type.
std::string SimLine(const SimOptions& o, int level, uint64_t seed, const SimResult& r) {
  char buf[1024];
  std::snprintf(buf, sizeof buf,
                "{\"bot\":\"%s\",\"powers\":\"%s\",%s\"level\":%d,\"difficulty\":\"%s\",\"mode\":\"%s\","
                "\"seed\":%llu,\"result\":\"%s\","
                "\"battle_time_s\":%.0f,\"frames\":%ld,\"player_deployed\":%d,\"player_lost\":%d,"
                "\"enemy_deployed\":%d,\"enemy_lost\":%d,\"powers_used\":%d,\"limit_s\":%.0f,\"report\":%s}",
                // Named only when given, so the lines of a plain run read as they always have.
                o.bot.c_str(), o.powers ? "on" : "off", o.maxUpgrades ? "\"upgrades\":\"max\"," : "", level, o.difficulty.c_str(), o.mode.c_str(),
                static_cast<unsigned long long>(seed),
                r.result.c_str(), double(r.battleTime), r.frames, r.playerDeployed, r.playerLost, r.enemyDeployed,
                r.enemyLost, r.powersUsed, o.limit, r.report.c_str());
  return buf;
}

// Returns 2 for bad arguments and otherwise 0, however the battles end; wins and losses are data,
// not failures.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SimOptions o;
  std::string error;
  if (!ParseSimArguments(args, o, error)) {
    err << "siegeline sim: " << error << "\n";
    return 2;
  }
  err << "sim: a battle times out after " << o.limit << " s of battle time\n";
  int wins = 0, losses = 0, timeouts = 0;
  std::vector<float> times;
  double wall = 0, simulated = 0, setup = 0;
  for (int run = 0; run < o.runs; ++run) {
    // Seeds count up from the given one: seed 5 with 3 runs plays 5, 6 and 7, so one battle can be
    // repeated alone from the seed and level in its line.
    uint64_t seed = o.seed + uint64_t(run);
    // For all, the runs go round the levels from 1 and start over after the last, so fewer runs
    // than levels leave the later levels unplayed.
    int level = o.level > 0 ? o.level : 1 + run % LevelCount();
    SimResult r = SimulateBattle(o, level, seed);
    // Flushed after each battle, so a reader of a long batch gets each line as soon as it is
    // ready.
    out << SimLine(o, level, seed, r) << "\n" << std::flush;
    // Game time and wall time over the same frames; the set-up is apart.
    double game_seconds = double(r.framesRun) * double(eng::Time::kFixedStep);
    char line[200];
    std::snprintf(line, sizeof line,
                  "{\"seed\":%llu,\"setup_s\":%.4f,\"wall_s\":%.4f,\"faster_than_real_time\":%.0f}\n",
                  static_cast<unsigned long long>(seed), r.setupSeconds, r.wallSeconds,
                  r.wallSeconds > 0 ? game_seconds / r.wallSeconds : 0.0);
    err << line;
    // A battle that ended as left is in none of the three counts, so they can add up to less than
    // the number of runs.
    wins += r.result == "win";
    losses += r.result == "loss";
    timeouts += r.result == "timeout";
    if (r.result == "win") times.push_back(r.battleTime);
    wall += r.wallSeconds;
    setup += r.setupSeconds;
    simulated += game_seconds;
  }
  // Sorted for the median, which takes the upper middle of an even count: of 100, 140, 180 and 220
  // it gives 180. With no wins it prints 0.
  std::sort(times.begin(), times.end());
  char summary[260];
  // The speed is total game time over total wall time, so long battles weigh more than short ones.
  std::snprintf(summary, sizeof summary,
                "sim: %d runs: %d win, %d loss, %d timeout; median win time %.0f s; %.0f times faster than real time "
                "(%.2f s of set-up apart)\n",
                o.runs, wins, losses, timeouts, times.empty() ? 0.0 : double(times[times.size() / 2]),
                wall > 0 ? simulated / wall : 0.0, setup);
  err << summary;
  return 0;
}

}  // namespace sl
