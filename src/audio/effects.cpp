/*
 * Synthesises the battle and interface sounds from sines, filtered noise and instrument notes.
 * Short sounds fill a buffer at once: modes, thump and burst each add a layer to it, so their
 * order is free, but a loop that assigns samples has to run before them. The jingles instead queue
 * note steps in a ClipPlan of fixed length, to be run later. Phases count in cycles, not radians,
 * so one step is hertz divided by kRate.
 */
#include "audio/effects.h"

#include "platform/audio/instruments.h"

namespace sl::sounds {

using namespace eng::synth;

namespace {

// Decaying sines at fixed frequencies: struck metal, wood and stone.
struct Mode {
  float hz, level, tau;
};
// Each mode keeps its own envelope and phase and is summed in from `at` to the end of the buffer,
// so the buffer's length is what cuts it off. An `at` past the end adds nothing.
void modes(Samples& s, std::initializer_list<Mode> list, double at = 0) {
  for (const Mode& m : list) {
    Envelope env(0.001, m.tau);
    double phase = 0, step = m.hz / double(kRate);
    for (size_t i = samples_for(at); i < s.size(); ++i) {
      s[i] += m.level * env.next() * sine(phase);
      phase += step;
    }
  }
}

// A falling sine: thumps and thuds.
void thump(Samples& s, float from_hz, float to_hz, double fall, double tau, float level, double at = 0) {
  Envelope env(0.002, tau);
  // k is the per-sample factor that brings sweep to 1/e after `fall` seconds: going from 180 to 70
  // Hz with a fall of 0.08, the pitch is near 110 Hz at 0.08 s.
  double phase = 0, sweep = 1, k = std::exp(-1.0 / (fall * kRate));
  for (size_t i = samples_for(at); i < s.size(); ++i) {
    phase += (to_hz + (from_hz - to_hz) * sweep) / kRate;
    sweep *= k;
    s[i] += level * env.next() * sine(phase);
  }
}

// Takes any callable that turns one noise sample into one filtered sample, so a filter whose call
// needs more arguments is wrapped in a lambda.
template <class Filter>
void burst(Samples& s, Filter filter, double attack, double tau, float level, uint32_t seed, double at = 0) {
  Noise noise(seed);
  Envelope env(attack, tau);
  for (size_t i = samples_for(at); i < s.size(); ++i) s[i] += level * env.next() * filter(noise.next());
}

}  // namespace

Samples sword_clash() {
  Samples s(samples_for(0.45));
  modes(s, {{1870, 1, 0.12f}, {2790, 0.7f, 0.09f}, {3950, 0.5f, 0.07f}, {5210, 0.35f, 0.05f}, {6430, 0.25f, 0.04f}});
  modes(s, {{2130, 0.4f, 0.08f}, {3420, 0.3f, 0.06f}}, 0.025);  // the blades scrape on
  burst(s, HighPass(3000), 0.001, 0.015, 0.6f, 11);
  return s;
}

Samples bow_twang() {
  Samples s(samples_for(0.5));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    // The string starts at 210 Hz and settles towards 190. The harmonics below multiply this one
    // phase, so they stay locked together, and the fifth decays over 0.024 s against 0.12 for the
    // first.
    phase += (190.0 + 20.0 * std::exp(-t / 0.05)) / kRate;
    for (int n = 1; n <= 5; ++n) s[i] += attack_decay(t, 0.002, 0.12 / n) / float(n) * sine(n * phase);
  }
  thump(s, 120, 80, 0.03, 0.04, 0.5f);
  return s;
}

Samples arrow_hit() {
  Samples s(samples_for(0.3));
  thump(s, 180, 70, 0.08, 0.06, 1);
  burst(s, LowPass(1500), 0.001, 0.02, 0.5f, 23);
  modes(s, {{900, 0.3f, 0.015f}});
  return s;
}

Samples shield_block() {
  Samples s(samples_for(0.35));
  modes(s, {{310, 1, 0.08f}, {720, 0.6f, 0.05f}, {1130, 0.35f, 0.03f}});
  thump(s, 140, 90, 0.03, 0.05, 0.6f);
  burst(s, LowPass(2500), 0.001, 0.01, 0.5f, 37);
  return s;
}

Samples unit_death() {
  Samples s(samples_for(0.6));
  LowPass throat(900);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    phase += (120.0 + 140.0 * std::exp(-t / 0.2)) / kRate;
    float voice = 0;
    for (int n = 1; n <= 4; ++n) voice += sine(n * phase) / float(n);
    // This assigns rather than adds, so the voice has to be written before the breath is layered
    // on it.
    s[i] = attack_decay(t, 0.02, 0.18) * throat(voice);
  }
  BandPass breath;
  burst(s, [&](float x) { return breath(x, 600, 1.5f); }, 0.02, 0.15, 0.3f, 41);
  return s;
}

Samples tower_hit() {
  Samples s(samples_for(0.5));
  thump(s, 70, 40, 0.1, 0.15, 1);
  burst(s, LowPass(800), 0.002, 0.06, 0.6f, 53);
  BandPass crack;
  burst(s, [&](float x) { return crack(x, 2000, 2.0f); }, 0.001, 0.02, 0.25f, 59);
  return s;
}

Samples tower_fall() {
  Samples s(samples_for(2.2));
  LowPass rumble(200);
  burst(s, [&](float x) { return rumble(x) * 3.0f; }, 0.15, 0.8, 1, 61);
  // Stones crashing down one after another.
  for (double at : {0.0, 0.22, 0.47, 0.8, 1.15}) {
    // The seed moves with the start time, 70 for the first stone and 92 for the one at 0.22 s, so
    // the impacts differ in their noise.
    burst(s, LowPass(1200), 0.002, 0.08, 0.5f, uint32_t(70 + at * 100), at);
    thump(s, 90, 50, 0.05, 0.12, 0.5f, at);
  }
  return s;
}

Samples explosion() {
  Samples s(samples_for(1.4));
  // A sharp crack, then the deep boom and a crackling fade of flame.
  burst(s, LowPass(3000), 0.001, 0.05, 0.8f, 131);
  LowPass boom(160);
  burst(s, [&](float x) { return boom(x) * 4.0f; }, 0.01, 0.55, 1, 137);
  thump(s, 70, 32, 0.01, 0.4, 0.9f, 0.0);
  for (double at : {0.18, 0.31, 0.46, 0.64})
    burst(s, LowPass(2200), 0.001, 0.03, 0.25f, uint32_t(140 + at * 100), at);
  return s;
}

Samples button_click() {
  Samples s(samples_for(0.06));
  modes(s, {{1400, 1, 0.012f}, {2800, 0.4f, 0.006f}});
  return s;
}

Samples refused_buzz() {
  Samples s(samples_for(0.22));
  // Two low, dull knocks: "no".
  for (double at : {0.0, 0.1}) {
    thump(s, 230, 160, 0.04, 0.05, 1, at);
    burst(s, LowPass(700), 0.001, 0.02, 0.3f, uint32_t(91 + at * 10), at);
  }
  return s;
}

Samples coin() {
  Samples s(samples_for(0.45));
  note(s, Timbre::Bell, 0.0, 0.07, 83, 0.6f);  // B5
  note(s, Timbre::Bell, 0.07, 0.35, 88, 1.0f);  // E6
  return s;
}

Samples star() {
  Samples s(samples_for(0.7));
  double at = 0;
  for (float n : {84.0f, 88.0f, 91.0f, 96.0f}) {  // C6 E6 G6 C7
    note(s, Timbre::Bell, at, 0.2, n, 0.6f);
    at += 0.06;
  }
  return s;
}

Samples fireball_whoosh() {
  Samples s(samples_for(0.9));
  Noise noise(71);
  BandPass sweep;
  LowPass roar(120);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    // Both curves change branch at 0.35 s without a jump: loudness meets at 1 and the filter
    // centre at 1800 Hz, then they fall towards 0 and 600 Hz.
    float rise = t < 0.35 ? float(t / 0.35) : float(std::exp(-(t - 0.35) / 0.18));
    float centre = t < 0.35 ? float(300 + 1500 * t / 0.35) : float(600 + 1200 * std::exp(-(t - 0.35) / 0.15));
    float x = noise.next();
    s[i] = rise * (sweep(x, centre, 1.2f) + 2.0f * roar(x));
  }
  return s;
}

Samples dragon_roar(float base_hz, double seconds) {
  Samples s(samples_for(seconds));
  Noise noise(83);
  LowPass growl(400);
  LowPass mouth(900);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    // A 6 Hz wobble of 3 percent rides on a slow fall of 15 percent: from 85 Hz, the pitch ends
    // near 72.
    double hz = base_hz * (1.0 + 0.03 * sine(6.0 * t)) * (1.0 - 0.15 * t / seconds);
    phase += hz / kRate;
    float saw = float(2.0 * (phase - std::floor(phase)) - 1.0);
    float rasp = growl(noise.next()) * (1.0f + sine(30.0 * t));
    // The cutoff climbs from 500 Hz to 1400 halfway through and returns to 500. It is refreshed
    // once in 32 samples, and the first pass sets it before the filter is used.
    if (i % 32 == 0) mouth.set(float(500 + 900 * sine(0.5 * t / seconds)));  // the jaw opens and closes
    s[i] = held(t, seconds - 0.45, 0.15, 0.4) * mouth(saw + 1.5f * rasp);
  }
  return s;
}

namespace {

// One note is one step of the plan.
void note_step(ClipPlan& plan, Timbre timbre, double at, double length, float midi, float gain) {
  // Captured by value, because the step runs after this call has returned.
  plan.then([=](Samples& s) { note(s, timbre, at, length, midi, gain); });
}

}  // namespace

ClipPlan battle_horn() {
  ClipPlan plan(samples_for(1.9));
  note_step(plan, Timbre::Horn, 0.0, 0.45, 55, 1);  // G3
  note_step(plan, Timbre::Horn, 0.45, 1.2, 62, 1);  // D4
  note_step(plan, Timbre::Horn, 0.45, 1.2, 55, 0.5f);
  return plan;
}

ClipPlan win_fanfare() {
  ClipPlan plan(samples_for(2.6));
  double at = 0;
  for (float n : {60.0f, 64.0f, 67.0f}) {  // C4 E4 G4, then C5 held
    note_step(plan, Timbre::Horn, at, 0.14, n, 0.9f);
    at += 0.16;
  }
  note_step(plan, Timbre::Horn, at, 1.3, 72, 1);
  note_step(plan, Timbre::Horn, at, 1.3, 64, 0.5f);
  for (float n : {48.0f, 55.0f, 64.0f}) note_step(plan, Timbre::Pad, at, 1.3, n, 0.35f);
  note_step(plan, Timbre::Bell, at + 0.9, 0.5, 96, 0.25f);
  return plan;
}

ClipPlan loss_sting() {
  ClipPlan plan(samples_for(2.3));
  note_step(plan, Timbre::Horn, 0.0, 0.35, 55, 0.8f);   // G3
  note_step(plan, Timbre::Horn, 0.4, 0.35, 51, 0.8f);   // Eb3
  note_step(plan, Timbre::Horn, 0.8, 1.1, 48, 0.9f);    // C3
  for (float n : {36.0f, 43.0f, 51.0f}) note_step(plan, Timbre::Pad, 0.8, 1.1, n, 0.4f);
  // Queued last because it filters the whole mix in place; notes added after it would stay bright.
  // The filter is made inside the step, so its state starts fresh.
  plan.then([](Samples& s) {
    LowPass dark(1200);
    for (float& x : s) x = dark(x);
  });
  return plan;
}

}  // namespace sl::sounds
