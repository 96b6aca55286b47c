#pragma once
#include <cstdint>
#include <random>

namespace eng {

// One per world, seeded, so the same seed and inputs give the same battle.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void reseed(uint64_t seed) { engine_.seed(seed); }
  // A float from [a, b] with both ends reachable, in either order of a and b.
  float range_float(float a, float b) {
    constexpr uint32_t kSteps = 1u << 16;  // fine enough for the game, and each end is a real outcome
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(engine_);
    float t = float(k) / float(kSteps);
    return k == kSteps ? b : a + (b - a) * t;
  }
  // An integer from [a, b); a when the range is empty.
  int range_int(int a, int b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(engine_);
  }
  float value01() { return range_float(0.0f, 1.0f); }
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
