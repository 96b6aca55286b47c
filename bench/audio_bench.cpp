#include <benchmark/benchmark.h>

#include "audio/game_clips.h"

// Start-up cost of making every sound of the game in code.
static void BM_SynthesiseClipLibrary(benchmark::State& state) {
  for (auto _ : state) {
    eng::ClipLibrary clips = sl::MakeGameClips();
    benchmark::DoNotOptimize(clips.clips().data());
  }
}
BENCHMARK(BM_SynthesiseClipLibrary)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
