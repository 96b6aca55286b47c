/*
 * Gives the audio tests one shared clip library made of computed tones. Each recipe in library()
 * ties a name from clip to a channel and a call of tone(), and tests ask for clips by those names.
 * Tests that step time past a sound's end depend on the lengths set there.
 */
#pragma once
#include <string_view>

#include "platform/audio/clip_library.h"

// A few plain tones for the engine's audio tests: short effects and a loop.
namespace eng::test_audio {

namespace clip {
inline constexpr std::string_view kSwordClash = "clash";
inline constexpr std::string_view kDragonRoar = "roar";
inline constexpr std::string_view kDragonRoarLow = "low roar";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kMenuMusic = "tune";
inline constexpr std::string_view kBattleMusic = "march";
}  // namespace clip

inline synth::Samples tone(double seconds, double hz) {
  synth::Samples s(synth::samples_for(seconds));
  // The oscillator carries its phase from sample to sample, so each tone gets a new one.
  synth::Osc osc(hz);
  for (float& x : s) x = 0.5f * osc.next();
  return s;
}

inline const ClipLibrary& library() {
  constexpr auto fx = AudioChannel::Effects;
  constexpr auto music = AudioChannel::Music;
  static const ClipRecipe recipes[] = {
      {clip::kSwordClash, fx, [] { return tone(0.4, 1800); }}, {clip::kDragonRoar, fx, [] { return tone(1.2, 90); }},
      {clip::kDragonRoarLow, fx, [] { return tone(1.5, 60); }}, {clip::kCoin, fx, [] { return tone(0.3, 1200); }},
      {clip::kStar, fx, [] { return tone(0.6, 1500); }},        {clip::kWin, fx, [] { return tone(2.0, 520); }},
      {clip::kButton, fx, [] { return tone(0.06, 1400); }},     {clip::kMenuMusic, music, [] { return tone(3.0, 330); }},
      {clip::kBattleMusic, music, [] { return tone(3.0, 220); }},
  };
  // Built once, on the first call, and kept until the program exits, so back ends may hold
  // references to it.
  static const ClipLibrary clips(recipes);
  return clips;
}

}  // namespace eng::test_audio
