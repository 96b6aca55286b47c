#include <benchmark/benchmark.h>

#include "platform/audio/clip_library.h"

// Start-up cost of making every sound of the game in code.
static void BM_SynthesiseClipLibrary(benchmark::State& state) {
  for (auto _ : state) {
    eng::ClipLibrary clips;
    benchmark::DoNotOptimize(clips.clips().data());
  }
}
BENCHMARK(BM_SynthesiseClipLibrary)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
