// A battle world with 75 fighters a side in combat: one world frame (physics,
// behaviours, sequences, animators; no drawing).
#include <benchmark/benchmark.h>

#include <memory>

#include "base/prefs_store.h"
#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "scenes/battle_scene.h"
#include "scenes/level_table.h"
#include "scenes/unit_templates.h"

namespace {

void BM_BattleFrame75PerSide(benchmark::State& state) {
  auto kv = eng::KvStore::in_memory();
  sl::PrefsStore prefs(*kv);
  eng::World w(5);
  w.echo_log = false;
  w.provide<sl::PrefsStore>(&prefs);
  sl::BuildBattleScene(w, sl::LevelRowFor(1));
  const sl::UnitKind kinds[] = {sl::UnitKind::Swordsman, sl::UnitKind::Swordsman, sl::UnitKind::Bowman,
                                sl::UnitKind::Shieldman};
  for (int i = 0; i < 75; ++i) {
    float y = -5.2f + 1.7f * float(i % 15) / 14.0f;
    float x = 0.25f * float(i / 15);
    sl::UnitKind kind = kinds[i % 4];
    eng::GameObject& p = w.instantiate(sl::UnitTemplate(sl::Side::Player, kind, i % 5), {-2.0f - x, y, 0});
    eng::GameObject& e = w.instantiate(sl::UnitTemplate(sl::Side::Enemy, kind, 0), {2.0f + x, y, 0});
    // They fight on for the whole measurement.
    p.find_child("body")->get<sl::gdefender>()->health = 1e9f;
    e.find_child("body")->get<sl::defender>()->health = 1e9f;
  }
  for (int i = 0; i < 600; ++i) w.frame();  // armies meet
  for (auto _ : state) w.frame();
  state.counters["objects"] = double(w.object_count());
}
BENCHMARK(BM_BattleFrame75PerSide)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
