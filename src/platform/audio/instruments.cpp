/*
 * Builds notes and drum hits as sample buffers and mixes them into a piece. Pitched voices add up
 * sine waves, some with filtering or noise, and most are then shaped by a rise and a release;
 * drums combine short envelopes with a sine or filtered noise. A note's buffer runs on past its
 * nominal length where the voice has a release, so neighbouring notes overlap when mixed. The
 * cache keeps the rendered buffer and leaves position, gain and wrapping to each mix.
 */
#include "platform/audio/instruments.h"

#include <algorithm>

namespace eng::synth {

namespace {

// Sum of harmonics: each with its own level and decay (0: no decay).
struct Partial {
  float ratio, level, tau;
};

// The levels simply add up and are not scaled back: the four of `pluck` could reach 1.73 together.
Samples partials(double seconds, float hz, std::initializer_list<Partial> list, double attack) {
  Samples s(samples_for(seconds));
  for (const Partial& p : list) {
    // In cycles per sample, so `phase` counts whole cycles.
    double step = hz * p.ratio / kRate;
    if (step >= 0.45) continue;  // above what the rate can carry
    Envelope env(attack, p.tau);
    double phase = 0;
    for (float& x : s) {
      x += p.level * env.next() * sine(phase);
      phase += step;
    }
  }
  return s;
}

// Only the rise and the fall change anything: the held middle stays as it is.
void shape(Samples& s, double length, double attack, double release) {
  size_t rise = std::min(s.size(), samples_for(attack));
  for (size_t i = 0; i < rise; ++i) s[i] *= held(double(i) / kRate, length, attack, release);
  // Starts no earlier than `rise`, or a note shorter than its attack would have samples scaled
  // twice. A pad of 0.2 s with its 0.35 s attack resumes at 0.35 s, not 0.2 s.
  for (size_t i = std::max(rise, samples_for(length)); i < s.size(); ++i) s[i] *= held(double(i) / kRate, length, attack, release);
}

Samples pluck(double length, float hz) {
  // A 0.3 s note rings for 0.8 s; anything over 1 s is cut to 1.5 s.
  double ring = std::min(length + 0.5, 1.5);
  Samples s = partials(ring, hz, {{1, 1, 0.45f}, {2, 0.45f, 0.25f}, {3, 0.2f, 0.15f}, {4, 0.08f, 0.1f}}, 0.004);
  shape(s, ring - 0.05, 0.0, 0.05);
  return s;
}

Samples pad(double length, float hz) {
  double ring = length + 0.6;
  Samples s(samples_for(ring));
  // Two voices a little apart in pitch: a slow, soft beating.
  for (float detune : {0.9975f, 1.0025f}) {
    // The voices lie 0.5% apart: at 440 Hz that is 438.9 and 441.1, which beat about 2.2 times a
    // second.
    double step = hz * detune / kRate, phase = 0;
    for (float& x : s) {
      x += 0.5f * (sine(phase) + 0.25f * sine(2 * phase));
      phase += step;
    }
  }
  shape(s, length, 0.35, 0.6);
  return s;
}

Samples bass(double length, float hz) {
  Samples s = partials(length + 0.08, hz, {{1, 1, 0.6f}, {2, 0.3f, 0.3f}}, 0.008);
  shape(s, length, 0.0, 0.08);
  return s;
}

Samples flute(double length, float hz) {
  double ring = length + 0.15;
  Samples s(samples_for(ring));
  Noise noise(0xF1u);
  LowPass breath(1800);
  double phase = 0, step = hz / double(kRate);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    // Vibrato sets in after 0.2 s, five swings a second of 0.4% each way: 440 Hz moves by about
    // 1.8 Hz.
    double vib = t > 0.2 ? 1.0 + 0.004 * sine(5.0 * t) : 1.0;
    // The phase is summed step by step, so a changing pitch bends the wave without a jump.
    phase += step * vib;
    s[i] = sine(phase) + 0.12f * sine(2 * phase) + 0.04f * breath(noise.next());
  }
  shape(s, length, 0.06, 0.15);
  return s;
}

Samples horn(double length, float hz) {
  double ring = length + 0.2;
  Samples s(samples_for(ring));
  for (int n = 1; n <= 8; ++n) {
    double step = hz * n / kRate;
    // Harmonics only rise from here, so the rest would be too high as well; `partials` takes its
    // list in any order and skips single entries.
    if (step >= 0.45) break;
    // The second harmonic gets about 0.41 and the eighth about 0.07, with rises from 0.03 s for
    // the first to 0.24 s for the eighth.
    float level = 1.0f / std::pow(float(n), 1.3f);
    // Upper harmonics come in later: a soft brassy swell.
    Envelope bloom(0.03 * n, 0);
    double phase = 0;
    for (float& x : s) {
      x += level * bloom.next() * sine(phase);
      phase += step;
    }
  }
  LowPass warm(2600);
  for (float& x : s) x = warm(x);
  shape(s, length, 0.05, 0.2);
  return s;
}

Samples bell(double length, float hz) {
  double ring = std::max(length, 0.8);
  // The upper ratios are not whole numbers, which gives the metallic sound.
  return partials(ring, hz, {{1, 1, 0.6f}, {2.76f, 0.4f, 0.25f}, {5.4f, 0.2f, 0.12f}}, 0.002);
}

}  // namespace

Samples render(Timbre timbre, double length, float midi) {
  float hz = midi_hz(midi);
  switch (timbre) {
    case Timbre::Pluck: return pluck(length, hz);
    case Timbre::Pad: return pad(length, hz);
    case Timbre::Bass: return bass(length, hz);
    case Timbre::Flute: return flute(length, hz);
    case Timbre::Horn: return horn(length, hz);
    case Timbre::Bell: return bell(length, hz);
  }
  return {};
}

void note(Samples& out, Timbre timbre, double at, double length, float midi, float gain, bool wrap) {
  mix_into(out, render(timbre, length, midi), at, gain, wrap);
}

void NoteCache::note(Samples& out, Timbre timbre, double at, double length, float midi, float gain, bool wrap) {
  // Length is compared in samples, so lengths that come to the same count share one rendering;
  // pitch must match exactly.
  Key key{timbre, samples_for(length), midi};
  auto it = std::find_if(notes_.begin(), notes_.end(), [&](const auto& n) { return n.first == key; });
  if (it == notes_.end()) it = notes_.insert(notes_.end(), {key, render(timbre, length, midi)});
  mix_into(out, it->second, at, gain, wrap);
}

void kick(Samples& out, double at, float gain, bool wrap) {
  Samples s(samples_for(0.35));
  double phase = 0, sweep = 1, fall = std::exp(-1.0 / (0.04 * kRate));
  Envelope env(0.002, 0.12);
  for (float& x : s) {
    // The pitch falls from 115 Hz towards 45 Hz: after 0.04 s `sweep` is about 0.37, giving 71 Hz.
    phase += (45.0 + 70.0 * sweep) / kRate;
    sweep *= fall;
    x = env.next() * sine(phase);
  }
  mix_into(out, s, at, gain, wrap);
}

void snare(Samples& out, double at, float gain, bool wrap) {
  Samples s(samples_for(0.25));
  Noise noise(0x5Eu);
  BandPass band;
  // The drum's tone and its noise fade separately, the noise more slowly.
  Envelope body(0.001, 0.05), rattle(0.001, 0.07);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = 0.4f * body.next() * sine(190.0 * double(i) / kRate) + rattle.next() * band(noise.next(), 1800, 0.8f);
  mix_into(out, s, at, gain, wrap);
}

void hat(Samples& out, double at, float gain, bool wrap) {
  Samples s(samples_for(0.06));
  Noise noise(0x4A7u);
  HighPass high(6000);
  Envelope env(0.001, 0.02);
  for (float& x : s) x = env.next() * high(noise.next());
  mix_into(out, s, at, gain, wrap);
}

}  // namespace eng::synth
