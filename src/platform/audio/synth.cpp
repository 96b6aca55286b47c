/*
 * Passes over float sample buffers: mixing one into another, levelling, fading the ends and
 * converting to 16 bits.
 */
#include "platform/audio/synth.h"

#include <algorithm>

namespace eng::synth {

void mix_into(Samples& dst, const Samples& src, double at, float gain, bool wrap) {
  if (dst.empty()) return;
  size_t start = samples_for(at);
  size_t n = dst.size();
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = start + i;
    if (j >= n) {
      if (!wrap) break;
      // The tail lands at the start of the loop: with n 100, j 105 becomes 5.
      j %= n;
    }
    dst[j] += src[i] * gain;
  }
}

void normalize(Samples& s, float peak) {
  float top = 0;
  for (float x : s) top = std::max(top, std::fabs(x));
  // Silence has no peak to divide by and stays as it is.
  if (top <= 0) return;
  float k = peak / top;
  for (float& x : s) x *= k;
}

void fade_edges(Samples& s, double in_seconds, double out_seconds) {
  size_t in = std::min(s.size(), samples_for(in_seconds));
  size_t out = std::min(s.size(), samples_for(out_seconds));
  for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
  // Counts back from the last sample, which becomes zero.
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

void to_pcm(const Samples& s, size_t from, size_t to, std::vector<int16_t>& out) {
  for (size_t i = from; i < to; ++i) {
    float y = std::clamp(s[i], -1.0f, 1.0f) * 32767.0f;
    // The cast drops the fraction, so half a unit outward rounds to nearest: -2.7 goes to -3.2,
    // then -3.
    out[i] = int16_t(y >= 0 ? y + 0.5f : y - 0.5f);
  }
}

std::vector<int16_t> to_pcm(const Samples& s) {
  std::vector<int16_t> pcm(s.size());
  to_pcm(s, 0, s.size(), pcm);
  return pcm;
}

}  // namespace eng::synth
