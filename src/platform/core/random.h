#pragma once
#include <cstdint>
#include <random>

namespace eng {

// Draws from a 64-bit Mersenne twister (its sequence is the standard's, the same
// everywhere). The mappings onto ranges are the program's own: they give what the
// desktop's standard library gave, so a seed plays the same battle on every build.
// Any engine of whole 64-bit draws will do.
template <class Engine>
concept Engine64 = Engine::min() == 0 && Engine::max() == UINT64_MAX;

// An integer from [0, range), range >= 1: the high half of draw x range, drawing again
// while the low half lands in the biased sliver (Lemire's method).
template <Engine64 Engine>
uint64_t draw_below(Engine& engine, uint64_t range) {
  auto times = [range](uint64_t draw, uint64_t& low) {
    const uint64_t d0 = draw & 0xffffffffu, d1 = draw >> 32, r0 = range & 0xffffffffu, r1 = range >> 32;
    const uint64_t p00 = d0 * r0, p01 = d0 * r1, p10 = d1 * r0, p11 = d1 * r1;
    const uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    low = (middle << 32) | (p00 & 0xffffffffu);
    return p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
  };
  uint64_t low;
  uint64_t high = times(engine(), low);
  if (low < range) {
    const uint64_t threshold = (0 - range) % range;
    while (low < threshold) high = times(engine(), low);
  }
  return high;
}

// An integer from [a, b], a <= b.
template <class Int, Engine64 Engine>
Int draw_int(Engine& engine, Int a, Int b) {
  const uint64_t range = uint64_t(b) - uint64_t(a) + 1;
  return Int(draw_below(engine, range) + uint64_t(a));
}

// A float from [a, b): one draw scaled to [0, 1) (a draw that rounds up to 1 gives the
// float just below it), then stretched, which may round up to b itself.
template <Engine64 Engine>
float draw_float(Engine& engine, float a, float b) {
  float unit = float(engine()) / 0x1p64f;
  if (unit >= 1.0f) unit = 0x1.fffffep-1f;
  return unit * (b - a) + a;
}

// One per world, seeded, so the same seed and inputs give the same battle.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void reseed(uint64_t seed) { engine_.seed(seed); }
  // A float from [a, b] with both ends reachable, in either order of a and b.
  float range_float(float a, float b) {
    constexpr uint32_t kSteps = 1u << 16;  // fine enough for the game, and each end is a real outcome
    uint32_t k = draw_int<uint32_t>(engine_, 0, kSteps);
    float t = float(k) / float(kSteps);
    return k == kSteps ? b : a + (b - a) * t;
  }
  // An integer from [a, b); a when the range is empty.
  int range_int(int a, int b) {
    if (b <= a) return a;
    return draw_int<int>(engine_, a, b - 1);
  }
  float value01() { return range_float(0.0f, 1.0f); }
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
