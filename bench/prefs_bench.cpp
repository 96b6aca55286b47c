// The store is polled by many behaviours every frame and written behind once a
// frame; these measure both sides on a real file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/persistence/kv_store.h"

namespace {

// Counts heap allocations, to show that a get allocates nothing.
std::size_t g_allocations = 0;

}  // namespace

// Out of line, so that the compiler does not pair the inlined malloc with the deletes below.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++g_allocations;
  // malloc may answer a size of 0 with null, which would look like a failure here, so at least one
  // byte is asked for.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete, with and without
// a size, must hand it to free.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using namespace sl;

// A store in a new folder of its own, removed with the object. If the store cannot be opened kv is
// null, so each benchmark checks it before use.
struct TempStore {
  fs::path dir;
  std::unique_ptr<eng::KvStore> kv;

  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "siegeline-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
    dir = ::mkdtemp(pattern.data());
    kv = std::move(eng::KvStore::open(dir).store);
  }
  ~TempStore() {
    // The store is closed before its folder is removed; left to the member's own destructor, it
    // would close only afterwards.
    kv.reset();
    fs::remove_all(dir);
  }
};

// Roughly the key set of a game in progress, in the insane mode.
void FillLikeAGame(PrefsStore& store) {
  store.SetString(keys::kGameMode, keys::kInsaneMode);
  for (std::string_view mode : {keys::kNormalMode, keys::kInsaneMode}) {
    store.SetInt(KeyFor(keys::kCoins, mode), 1200);
    for (auto base : keys::kUnitLevels) store.SetInt(KeyFor(base, mode), 2);
    for (int i = 0; i < keys::kLevelSlots; ++i) {
      store.SetString(LevelKeyFor(keys::kUnlocked, i, mode), "true");
      store.SetString(LevelKeyFor(keys::kMedal, i, mode), "silver");
      store.SetFloat(LevelKeyFor(keys::kBestTime, i, mode), 80.0f + float(i));
    }
  }
  for (auto item : keys::kItemCounts) store.SetInt(item, 1);
}

// The sample at rank p, counted from 0 and rounded down: of 1000 samples, 0.5 takes rank 499 and
// 0.99 takes rank 989. nth_element sorts only as far as needed and reorders the samples, which
// does not disturb a second call.
double Percentile(std::vector<double>& samples, double p) {
  if (samples.empty()) return 0;
  auto at = samples.begin() + std::ptrdiff_t(p * double(samples.size() - 1));
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

void BM_GetIntByModeKey(benchmark::State& state) {
  TempStore t;
  if (!t.kv) return state.SkipWithError("cannot open a store");
  PrefsStore store(*t.kv);
  FillLikeAGame(store);
  t.kv->commit();
  // Read after the fill and the commit, so their allocations are not counted as the loop's.
  const std::size_t before = g_allocations;
  // The key is built anew for each get, so its cost and its allocations are part of the result.
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(ModeKey(store, keys::kCoins)));
  state.counters["allocs_per_get"] =
      benchmark::Counter(double(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetIntByModeKey)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CommitFrameOfTenChangedKeys(benchmark::State& state) {
  TempStore t;
  if (!t.kv) return state.SkipWithError("cannot open a store");
  PrefsStore store(*t.kv);
  FillLikeAGame(store);
  t.kv->checkpoint();
  std::vector<double> micros;
  std::int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    // The frame number is the value, so each write differs from the frame before and the commit
    // has real changes to store.
    for (auto base : keys::kUnitLevels) store.SetInt(ModeKey(store, base), frame);
    for (int i = 0; i < 5; ++i) store.SetFloat(LevelKey(store, keys::kBestTime, i), float(frame));
    // These samples cover the commit alone, while the benchmark's own time also includes the
    // writes above.
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(t.kv->commit());
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (frame % 1000 == 0) {  // the game checkpoints at scene loads, not inside frames
      state.PauseTiming();
      t.kv->checkpoint();
      state.ResumeTiming();
    }
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}
BENCHMARK(BM_CommitFrameOfTenChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_FrameOfFiftyUnchangedWrites(benchmark::State& state) {
  TempStore t;
  if (!t.kv) return state.SkipWithError("cannot open a store");
  PrefsStore store(*t.kv);
  FillLikeAGame(store);
  t.kv->commit();
  // Counted from after the first commit, so the counter shows just the transactions made by the
  // loop.
  const std::uint64_t before = t.kv->transactions();
  for (auto _ : state) {
    for (int w = 0; w < 50; ++w) {
      switch (w % 3) {
        case 0: store.SetInt(ModeKey(store, keys::kCoins), 1200); break;
        case 1: store.SetString(LevelKey(store, keys::kUnlocked, w % keys::kLevelSlots), "true"); break;
        // The fill put 80 + i into slot i. The 14 must equal kLevelSlots for this write to change
        // nothing: w = 17 then gives slot 3 and 83.
        default: store.SetFloat(LevelKey(store, keys::kBestTime, w % keys::kLevelSlots), 80.0f + float(w % 14));
      }
    }
    benchmark::DoNotOptimize(t.kv->commit());
  }
  state.counters["transactions"] = double(t.kv->transactions() - before);
}
BENCHMARK(BM_FrameOfFiftyUnchangedWrites);

// Start-up: open and load a store of a game in progress (about 100 rows).
void BM_OpenGameSizedStore(benchmark::State& state) {
  TempStore t;
  if (!t.kv) return state.SkipWithError("cannot open a store");
  {
    // The inner block ends the PrefsStore before the KvStore it was built on is closed.
    PrefsStore store(*t.kv);
    FillLikeAGame(store);
  }
  // Closed but not removed: the folder stays until t goes, so the loop can open it again.
  t.kv.reset();
  std::size_t rows = 0;
  for (auto _ : state) {
    // The result goes at the end of each pass, so closing the store is timed along with opening
    // it.
    eng::OpenResult r = eng::KvStore::open(t.dir);
    if (!r.ok()) return state.SkipWithError("cannot reopen the store");
    rows = r.store->size();
  }
  state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenGameSizedStore)->Unit(benchmark::kMicrosecond);

}  // namespace
