/*
 * Composes three looping pieces from chord and melody tables, as plans whose steps mix notes and
 * drums into one buffer. Each piece function fills a shared Piece, sizes the plan from its chord
 * bars, queues the layers and calls finish last, because that step works on the whole mix. The
 * queued note steps keep the Piece alive and share its note cache after the function returns.
 * Pitches are MIDI numbers, and positions stay in beats until the layer functions turn them into
 * seconds.
 */
#include "audio/music.h"

#include <memory>
#include <vector>

#include "platform/audio/instruments.h"

namespace sl::sounds {

using namespace eng::synth;

namespace {

// Semitones from a chord's root to its third; the fifth is 7 semitones up for both.
constexpr int kMinor = 3, kMajor = 4;

struct Chord {
  float root;  // around the third octave
  int third;
};

// In the melody tables, beat counts from the start of the bar; bars_of turns it into a position in
// the whole piece.
struct Tune {
  float beat, beats, midi;  // position in the piece, length, pitch
};

struct Piece {
  double bpm;
  std::vector<Chord> bars;  // four beats each
  std::vector<Tune> melody;
  Timbre lead;
  NoteCache notes;

  double beat_seconds() const { return 60.0 / bpm; }
  // Taken from the chord bars alone, so the melody must have as many bars: 16 bars at 120 bpm are
  // 64 beats of 0.5 s, or 32 s.
  size_t length() const { return samples_for(double(bars.size()) * 4 * beat_seconds()); }
};
using PiecePtr = std::shared_ptr<Piece>;

// One note is one step of the piece's plan: rendered once (the piece's cache), mixed in.
void note(ClipPlan& plan, const PiecePtr& p, Timbre timbre, double at, double length, float midi, float gain) {
  // p is captured as a shared_ptr because the piece function's own pointer is gone by the time the
  // step runs.
  plan.then([p, timbre, at, length, midi, gain](Samples& out) { p->notes.note(out, timbre, at, length, midi, gain, true); });
}

void pads(ClipPlan& plan, const PiecePtr& p, float gain) {
  double bar = 4 * p->beat_seconds();
  for (size_t i = 0; i < p->bars.size(); ++i) {
    const Chord& c = p->bars[i];
    // Root, third and fifth, an octave above the table's root and held for the full bar: a minor
    // chord on 50 gives 62, 65 and 69.
    for (float n : {c.root + 12, c.root + 12 + float(c.third), c.root + 19}) note(plan, p, Timbre::Pad, double(i) * bar, bar, n, gain);
  }
}

// Eighth notes up and down the chord.
void arpeggio(ClipPlan& plan, const PiecePtr& p, float gain) {
  double step = p->beat_seconds() / 2;
  for (size_t i = 0; i < p->bars.size(); ++i) {
    float r = p->bars[i].root + 12, t = float(p->bars[i].third);
    // With root 50 and a minor third this plays 62, 69, 74, 77, 81, 77, 74, 69. The root is not
    // repeated at the end, as the next bar opens with its own.
    float tones[8] = {r, r + 7, r + 12, r + 12 + t, r + 19, r + 12 + t, r + 12, r + 7};
    for (int k = 0; k < 8; ++k) note(plan, p, Timbre::Pluck, (double(i) * 8 + k) * step, step, tones[k], gain);
  }
}

// `pattern`: beats within the bar, and whether each falls on the fifth.
void bassline(ClipPlan& plan, const PiecePtr& p, std::initializer_list<std::pair<float, bool>> pattern, float length,
              float gain) {
  // The bass sits an octave below the chord root, or 7 semitones above that on the fifth: root 50
  // gives 38 or 45. Pattern positions and length are in beats, and each bar repeats the same
  // pattern.
  double beat = p->beat_seconds();
  for (size_t i = 0; i < p->bars.size(); ++i)
    for (auto [at, fifth] : pattern)
      note(plan, p, Timbre::Bass, (double(i) * 4 + at) * beat, length * beat, p->bars[i].root - 12 + (fifth ? 7 : 0), gain);
}

void melody(ClipPlan& plan, const PiecePtr& p, float gain) {
  double beat = p->beat_seconds();
  for (const Tune& n : p->melody) note(plan, p, p->lead, n.beat * beat, n.beats * beat, n.midi, gain);
}

// Bars given as (beat in bar, beats, pitch) lists.
std::vector<Tune> bars_of(std::initializer_list<std::initializer_list<Tune>> bars) {
  std::vector<Tune> all;
  float bar = 0;
  for (auto& notes : bars) {
    // A note at beat 1.5 of the third bar lands at 2 * 4 + 1.5 = 9.5. Bars are counted by their
    // place in the list, so a silent bar still needs an empty entry.
    for (Tune n : notes) all.push_back({bar * 4 + n.beat, n.beats, n.midi});
    ++bar;
  }
  return all;
}

void finish(ClipPlan& plan, float peak = 0.35f) {
  // The layers' gains decide their balance against each other; the level of the finished piece is
  // set here, from peak.
  plan.then([peak](Samples& s) { normalize(s, peak); });
}

}  // namespace

ClipPlan menu_music() {
  auto p = std::make_shared<Piece>(Piece{84,
          {{50, kMinor}, {53, kMajor}, {48, kMajor}, {50, kMinor}, {46, kMajor}, {53, kMajor}, {48, kMajor}, {45, kMajor},
           {46, kMajor}, {48, kMajor}, {45, kMinor}, {50, kMinor}, {43, kMinor}, {48, kMajor}, {53, kMajor}, {45, kMajor}},
          bars_of({{{0, 1.5f, 69}, {1.5f, 0.5f, 67}, {2, 2, 65}},
                   {{0, 1, 65}, {1, 1, 67}, {2, 2, 69}},
                   {{0, 1.5f, 67}, {1.5f, 0.5f, 65}, {2, 1, 64}, {3, 1, 67}},
                   {{0, 3, 62}, {3, 1, 64}},
                   {{0, 1.5f, 65}, {1.5f, 0.5f, 67}, {2, 2, 70}},
                   {{0, 1, 69}, {1, 1, 67}, {2, 2, 65}},
                   {{0, 1, 64}, {1, 1, 67}, {2, 2, 72}},
                   {{0, 2, 73}, {2, 2, 69}},
                   // The second strain climbs higher before it falls back home.
                   {{0, 1, 74}, {1, 1, 72}, {2, 2, 70}},
                   {{0, 1.5f, 72}, {1.5f, 0.5f, 70}, {2, 2, 67}},
                   {{0, 1, 69}, {1, 1, 72}, {2, 2, 76}},
                   {{0, 3, 74}, {3, 1, 72}},
                   {{0, 1, 67}, {1, 1, 70}, {2, 2, 74}},
                   {{0, 1, 72}, {1, 1, 70}, {2, 2, 69}},
                   {{0, 1.5f, 69}, {1.5f, 0.5f, 67}, {2, 2, 65}},
                   {{0, 2, 64}, {2, 2, 61}}}),
          Timbre::Flute, {}});
  ClipPlan plan(p->length());
  pads(plan, p, 0.22f);
  arpeggio(plan, p, 0.16f);
  bassline(plan, p, {{0, false}, {2, true}}, 1.8f, 0.35f);
  melody(plan, p, 0.3f);
  finish(plan);
  return plan;
}

ClipPlan map_music() {
  auto p = std::make_shared<Piece>(Piece{100,
          {{43, kMajor}, {48, kMajor}, {50, kMajor}, {43, kMajor}, {52, kMinor}, {48, kMajor}, {50, kMajor}, {50, kMajor},
           {52, kMinor}, {45, kMinor}, {50, kMajor}, {43, kMajor}, {48, kMajor}, {43, kMajor}, {45, kMinor}, {50, kMajor}},
          bars_of({{{0, 1, 71}, {1, 1, 74}, {2, 1, 71}, {3, 1, 67}},
                   {{0, 1, 72}, {1, 1, 76}, {2, 2, 72}},
                   {{0, 1, 74}, {1, 0.5f, 72}, {1.5f, 0.5f, 71}, {2, 2, 69}},
                   {{0, 3, 67}, {3, 1, 71}},
                   {{0, 1, 71}, {1, 1, 67}, {2, 1, 64}, {3, 1, 67}},
                   {{0, 1, 72}, {1, 1, 71}, {2, 2, 69}},
                   {{0, 1, 66}, {1, 1, 69}, {2, 1, 74}, {3, 1, 72}},
                   {{0, 2, 71}, {2, 2, 69}},
                   {{0, 1, 71}, {1, 1, 74}, {2, 2, 76}},
                   {{0, 1, 72}, {1, 1, 76}, {2, 2, 72}},
                   {{0, 1, 74}, {1, 0.5f, 72}, {1.5f, 0.5f, 71}, {2, 2, 69}},
                   {{0, 3, 71}, {3, 1, 74}},
                   {{0, 1, 76}, {1, 1, 74}, {2, 1, 72}, {3, 1, 71}},
                   {{0, 2, 74}, {2, 2, 71}},
                   {{0, 1, 69}, {1, 1, 72}, {2, 1, 76}, {3, 1, 74}},
                   {{0, 2, 72}, {2, 2, 69}}}),
          Timbre::Flute, {}});
  ClipPlan plan(p->length());
  pads(plan, p, 0.14f);
  arpeggio(plan, p, 0.2f);
  bassline(plan, p, {{0, false}, {1, true}, {2, false}, {3, true}}, 0.9f, 0.32f);
  melody(plan, p, 0.28f);
  double beat = p->beat_seconds();
  // One step holds a bar's four hats, placed on the half beats: bar 1 has them at beats 4.5 to
  // 7.5, so at 0.6 s a beat the first falls at 2.7 s.
  for (size_t bar = 0; bar < p->bars.size(); ++bar)
    plan.then([bar, beat](Samples& s) {
      for (size_t b = bar * 4; b < bar * 4 + 4; ++b) hat(s, (double(b) + 0.5) * beat, 0.05f, true);
    });
  finish(plan);
  return plan;
}

ClipPlan battle_music() {
  auto p = std::make_shared<Piece>(Piece{120,
          {{45, kMinor}, {45, kMinor}, {41, kMajor}, {43, kMajor}, {45, kMinor}, {41, kMajor}, {43, kMajor}, {40, kMajor},
           {50, kMinor}, {45, kMinor}, {40, kMajor}, {45, kMinor}, {41, kMajor}, {43, kMajor}, {40, kMajor}, {40, kMajor}},
          bars_of({{{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 1, 76}, {3, 1, 72}},
                   {{0, 1, 74}, {1, 1, 72}, {2, 2, 71}},
                   {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 2, 77}},
                   {{0, 1, 76}, {1, 1, 74}, {2, 2, 71}},
                   {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 1, 76}},
                   {{0, 2, 77}, {2, 1, 76}, {3, 1, 74}},
                   {{0, 1, 74}, {1, 1, 71}, {2, 2, 67}},
                   {{0, 2, 68}, {2, 2, 71}},
                   {{0, 1, 69}, {1, 1, 74}, {2, 2, 77}},
                   {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72}},
                   {{0, 1, 71}, {1, 1, 68}, {2, 2, 64}},
                   {{0, 3, 69}, {3, 1, 72}},
                   {{0, 1, 72}, {1, 1, 77}, {2, 1, 76}, {3, 1, 74}},
                   {{0, 1, 74}, {1, 1, 79}, {2, 2, 77}},
                   {{0, 1, 76}, {1, 1, 74}, {2, 1, 71}, {3, 1, 68}},
                   {{0, 2, 71}, {2, 2, 64}}}),
          Timbre::Horn, {}});
  ClipPlan plan(p->length());
  pads(plan, p, 0.13f);
  bassline(plan, p,
           {{0, false}, {0.5f, false}, {1, false}, {1.5f, true}, {2, false}, {2.5f, false}, {3, false}, {3.5f, true}},
           0.45f, 0.3f);
  melody(plan, p, 0.26f);
  double beat = p->beat_seconds();
  for (size_t bar = 0; bar < p->bars.size(); ++bar)
    plan.then([bar, beat](Samples& s) {
      double at = double(bar) * 4 * beat;
      kick(s, at, 0.5f, true);
      kick(s, at + 2 * beat, 0.5f, true);
      // Odd indexes are the second bar of each pair, which gets an extra, softer kick half a beat
      // after the one on the third beat.
      if (bar % 2 == 1) kick(s, at + 2.5 * beat, 0.35f, true);
      snare(s, at + beat, 0.22f, true);
      snare(s, at + 3 * beat, 0.22f, true);
      // e * beat is already a double, so halving it keeps the odd eighths: at 0.5 s a beat, e = 3
      // falls 0.75 s into the bar. Hats on the beat are louder than those between.
      for (int e = 0; e < 8; ++e) hat(s, at + e * beat / 2, e % 2 ? 0.04f : 0.06f, true);
    });
  // The battle track plays far under the menus' level, so it is mastered louder.
  finish(plan, 0.8f);
  return plan;
}

}  // namespace sl::sounds
