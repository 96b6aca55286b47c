#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Small building blocks for the sounds made in code: oscillators, envelopes,
// noise and one-pole filters over float samples at one rate.
namespace eng::synth {

inline constexpr int kRate = 22050;
inline constexpr double kTau = 6.283185307179586;
using Samples = std::vector<float>;

inline size_t samples_for(double seconds) { return size_t(std::lround(seconds * kRate)); }
inline float midi_hz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// Linear rise over `attack`, then an exponential fall with time constant `tau`.
inline float attack_decay(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return float(t / attack);
  return float(std::exp(-(t - attack) / tau));
}

// A held note: linear rise, held to `length`, linear release after it.
inline float held(double t, double length, double attack, double release) {
  if (t < 0) return 0;
  float rise = t < attack ? float(t / attack) : 1.0f;
  if (t <= length) return rise;
  double r = 1.0 - (t - length) / release;
  return r > 0 ? rise * float(r) : 0.0f;
}

namespace detail {
// Taylor series of sin on [-pi/2, pi/2], folded over the whole turn.
constexpr double folded_sin(double turns) {
  double x = turns * kTau;
  if (x > kTau / 2) x -= kTau;
  if (x > kTau / 4) x = kTau / 2 - x;
  else if (x < -kTau / 4) x = -kTau / 2 - x;
  double x2 = x * x;
  return x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 - x2 / 39916800)))));
}
constexpr std::array<float, 4097> sine_table() {
  std::array<float, 4097> t{};
  for (int i = 0; i <= 4096; ++i) t[size_t(i)] = float(folded_sin(i / 4096.0));
  return t;
}
// Built by the compiler: no start-up cost and no order of initialisation.
inline constexpr std::array<float, 4097> kSineTable = sine_table();
}  // namespace detail

// Sine of a phase held as a fraction of a turn in 32 bits (it wraps by itself), from
// a table with straight lines between entries: cheap enough for every sample of
// every voice, and its error (about 3e-7) is far below what 16 bits resolve.
inline float sine_u32(uint32_t phase) {
  uint32_t i = phase >> 20;
  float f = float(phase & 0xFFFFFu) * (1.0f / 1048576.0f);
  return detail::kSineTable[i] + (detail::kSineTable[i + 1] - detail::kSineTable[i]) * f;
}
inline uint32_t turns_u32(double turns) { return uint32_t(uint64_t(int64_t(turns * 4294967296.0))); }
// Sine of a phase in turns (1 = one cycle).
inline float sine(double turns) { return sine_u32(turns_u32(turns)); }

// A sine at a fixed pitch.
class Osc {
 public:
  explicit Osc(double hz) : step_(turns_u32(hz / kRate)) {}
  float next() {
    float v = sine_u32(phase_);
    phase_ += step_;
    return v;
  }

 private:
  uint32_t phase_ = 0, step_;
};

// attack_decay, one sample at a time without an exp per sample. `tau` 0: no fall.
class Envelope {
 public:
  Envelope(double attack, double tau) : attack_(attack * kRate), fall_(tau > 0 ? std::exp(-1.0 / (tau * kRate)) : 1.0) {}
  float next() {
    double n = n_++;
    if (n < attack_) return float(n / attack_);
    double v = level_;
    level_ *= fall_;
    return float(v);
  }

 private:
  double attack_, fall_, level_ = 1, n_ = 0;
};

// Deterministic white noise in [-1, 1]: the same sounds on every start.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x2545F491u) : state_(seed ? seed : 1) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) * (2.0f / 4294967295.0f) - 1.0f;
  }

 private:
  uint32_t state_;
};

class LowPass {
 public:
  explicit LowPass(float hz) { set(hz); }
  void set(float hz) { a_ = 1.0f - float(std::exp(-kTau * hz / kRate)); }
  float operator()(float x) { return z_ += a_ * (x - z_); }

 private:
  float a_ = 1, z_ = 0;
};

class HighPass {
 public:
  explicit HighPass(float hz) : low_(hz) {}
  float operator()(float x) { return x - low_(x); }

 private:
  LowPass low_;
};

// State-variable band-pass whose centre may move every sample (sweeps).
class BandPass {
 public:
  float operator()(float x, float hz, float q) {
    if (hz != hz_) {
      hz_ = hz;
      f_ = 2.0f * float(std::sin(kTau * 0.5 * std::fmin(hz, kRate / 6.0f) / kRate));
    }
    low_ += f_ * band_;
    float high = x - low_ - band_ / q;
    band_ += f_ * high;
    return band_;
  }

 private:
  float low_ = 0, band_ = 0, hz_ = -1, f_ = 0;
};

// Adds `src` into `dst` at `at` seconds; past the end it wraps round when `wrap`
// (seamless loops), else it is cut.
void mix_into(Samples& dst, const Samples& src, double at, float gain, bool wrap);
// Scales to the given peak (the loudest sample).
void normalize(Samples& s, float peak);
// Short fades against clicks at the start and the end.
void fade_edges(Samples& s, double in_seconds, double out_seconds);
std::vector<int16_t> to_pcm(const Samples& s);
// The same for samples [from, to) only, into `out` (sized for all of `s`).
void to_pcm(const Samples& s, size_t from, size_t to, std::vector<int16_t>& out);

}  // namespace eng::synth
