// Battle worlds with fighters in combat, with and without the powers: one world
// frame (physics, behaviours, sequences, animators; no drawing). Without powers
// at 75, 150 and 300 a side, to show how the frame grows with the armies.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "battle/defender.h"
#include "battle/gdefender.h"
#include "camera/camerashake.h"
#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "powers/specialpowermanager.h"
#include "scenes/battle_scene.h"
#include "scenes/level_table.h"
#include "scenes/unit_templates.h"

namespace {

// Fighters placed to meet in the middle, 15 to a file; they fight on for the
// whole measurement.
void ArmiesInCombat(eng::World& w, int per_side = 75) {
  const sl::UnitKind kinds[] = {sl::UnitKind::Swordsman, sl::UnitKind::Swordsman, sl::UnitKind::Bowman,
                                sl::UnitKind::Shieldman};
  for (int i = 0; i < per_side; ++i) {
    float y = -5.2f + 1.7f * float(i % 15) / 14.0f;
    float x = 0.25f * float(i / 15);
    sl::UnitKind kind = kinds[i % 4];
    eng::GameObject& p = w.instantiate(sl::UnitTemplate(sl::Side::Player, kind, i % 5), {-2.0f - x, y, 0});
    eng::GameObject& e = w.instantiate(sl::UnitTemplate(sl::Side::Enemy, kind, 0), {2.0f + x, y, 0});
    p.find_child("body")->get<sl::gdefender>()->health = 1e9f;
    e.find_child("body")->get<sl::defender>()->health = 1e9f;
  }
}

void BM_BattleFrame(benchmark::State& state) {
  auto kv = eng::KvStore::in_memory();
  sl::PrefsStore prefs(*kv);
  eng::World w(5);
  w.echo_log = false;
  w.provide<sl::PrefsStore>(&prefs);
  sl::BuildBattleScene(w, sl::LevelRowFor(1));
  ArmiesInCombat(w, int(state.range(0)));
  for (int i = 0; i < 600; ++i) w.frame();  // armies meet
  for (auto _ : state) w.frame();
  state.counters["objects"] = double(w.object_count());
}
// A fixed count of frames: arrows pile up as nobody dies, so a later frame is
// dearer, and a faster build must not be timed on a later, heavier battle.
BENCHMARK(BM_BattleFrame)
    ->ArgName("per_side")
    ->Arg(75)
    ->Arg(150)
    ->Arg(300)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same battle under a dragon breathing fire and an arrow rain: the flame's
// triggers, burning units and about 20 falling arrows at a time.
void BM_BattleFrameDragonRain150(benchmark::State& state) {
  auto kv = eng::KvStore::in_memory();
  sl::PrefsStore prefs(*kv);
  eng::World w(5);
  w.echo_log = false;
  w.provide<sl::PrefsStore>(&prefs);
  prefs.SetInt(sl::keys::kFreeEnergy, 1);
  prefs.SetInt(sl::keys::kArrowRain, 1000000);
  prefs.SetInt(sl::keys::kDragonLevel, 4);
  sl::BuildBattleScene(w, sl::LevelRowFor(1));
  ArmiesInCombat(w);
  for (int i = 0; i < 600; ++i) w.frame();  // armies meet
  auto* powers = w.find_first<sl::Specialpowermanager>();
  auto* sky = w.find_first<sl::Camerashake>();
  // Both kept going for the whole measurement: a dragon that left or a rain that
  // ended is called again (at most once every few hundred frames).
  auto keep_powers = [&] {
    if (!w.find_with_tag(sl::tags::kDragon)) powers->InvokeDragon();
    if (!sky->raining) sky->RainyDay();
  };
  keep_powers();
  for (int i = 0; i < 240; ++i) w.frame();  // the dragon comes down over the armies
  for (auto _ : state) {
    keep_powers();
    w.frame();
  }
  state.counters["objects"] = double(w.object_count());
}
BENCHMARK(BM_BattleFrameDragonRain150)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
