// Engine core costs: look-ups, a whole frame, sequences.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace {

struct Trivial : eng::Behaviour {
  int n = 0;
  void Update() override { ++n; }
};

void BM_TagLookup200Of2000(benchmark::State& state) {
  eng::World w;
  // Every tenth object is an enemy, 200 in all; the other 1800 are spread over seven tags, other0
  // to other6.
  for (int i = 0; i < 2000; ++i) w.create("o").set_tag(i % 10 == 0 ? "enemy" : "other" + std::to_string(i % 7));
  std::vector<eng::GameObject*> out;
  // Room for 256 is more than the 200 found, so the vector does not have to grow while the look-up
  // is timed.
  out.reserve(256);
  for (auto _ : state) {
    w.find_all_with_tag("enemy", out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["found"] = double(out.size());
}
BENCHMARK(BM_TagLookup200Of2000);

void BM_Frame300Objects1000Behaviours(benchmark::State& state) {
  eng::World w;
  for (int i = 0; i < 300; ++i) {
    eng::GameObject& o = w.create("unit");
    o.set_tag(i % 2 ? "enemy" : "Soldiers");
    int behaviours = i < 100 ? 4 : 3;  // 100*4 + 200*3 = 1000
    for (int b = 0; b < behaviours; ++b) o.add<Trivial>();
  }
  // One flush and one frame go ahead of the timing, so costs met only once by new objects stay out
  // of it.
  w.flush_awake();
  w.frame();
  for (auto _ : state) w.frame();
}
BENCHMARK(BM_Frame300Objects1000Behaviours);

struct Spawner : eng::Behaviour {
  int count = 0;
  int finished = 0;
  eng::Sequence one() {
    // The sequence stops here and counts itself in finished only once it is resumed.
    co_await eng::NextFrame();
    ++finished;
  }
  void run() {
    for (int i = 0; i < count; ++i) StartSequence(one());
  }
};

// Starting, waiting one frame and finishing sequences; reported per sequence.
void BM_Sequences10000(benchmark::State& state) {
  eng::World w;
  auto& s = w.create("s").add<Spawner>();
  s.count = 10000;
  w.flush_awake();
  w.frame();
  for (auto _ : state) {
    s.run();
    // This frame lets the batch just started run to its end, so batches do not pile up from one
    // iteration to the next.
    w.frame();
  }
  state.SetItemsProcessed(state.iterations() * s.count);
}
BENCHMARK(BM_Sequences10000)->Unit(benchmark::kMicrosecond);

}  // namespace
