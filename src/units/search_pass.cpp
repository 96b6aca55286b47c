/*
 * Scores all collected bodies from one point, finds the lowest score, and lists the bodies that
 * are near or could still win after the searcher moves. A caller runs the scoring first, since the
 * other three passes read the arrays it fills. With SSE2 the passes take four bodies at a time and
 * finish the last few singly; without it they forward to the one-by-one forms. NaN handling and
 * the order of operations must match in both forms, or their results part.
 */
#include "units/search_pass.h"

#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sl {

namespace one_by_one {

// `planar` leaves out z while `distance` includes it, so a body can be near in the plane and still
// score as far away.
void ScoreEveryBody(LaneWeight weight, const SearchPassIn& in, float* planar, float* distance, float* score) {
  for (size_t i = 0; i < in.n; ++i) {
    float dx = in.from.x - in.xs[i], dy = in.from.y - in.ys[i], dz = in.from.z - in.zs[i];
    planar[i] = dx * dx + dy * dy;
    distance[i] = std::sqrt(planar[i] + dz * dz);
    score[i] = SearchScore(weight, distance[i], dy);
  }
}

// The strict comparison keeps the first of equal scores and passes over NaN and infinity; if
// nothing else is there, the result stays -1.
int FirstLowest(const float* score, size_t n) {
  float best = std::numeric_limits<float>::infinity();
  int winner = -1;
  for (size_t i = 0; i < n; ++i)
    if (score[i] < best) {
      best = score[i];
      winner = int(i);
    }
  return winner;
}

// The negated test is deliberate: a NaN distance fails `>=` and is therefore listed as near, which
// plain `<` would not do.
void NoteNear(const float* planar, size_t n, float near_sq, std::vector<int>& out) {
  for (size_t i = 0; i < n; ++i)
    if (!(planar[i] >= near_sq)) out.push_back(int(i));
}

// A body is dropped only when even its lowest possible score lies above `high`. Equal bounds and
// NaN keep it, so the list may hold too many bodies but not too few.
void NoteContenders(LaneWeight weight, const SearchPassIn& in, const float* distance, float reach, float high,
                    int winner, std::vector<int>& out) {
  for (size_t i = 0; i < in.n; ++i)
    if (int(i) == winner || !(high < ScoreLow(weight, distance[i], in.from.y - in.ys[i], reach))) out.push_back(int(i));
}

}  // namespace one_by_one

#if defined(__SSE2__)

namespace {

// -0.0f has only the sign bit set, so and-not clears the sign and leaves the rest of each lane.
inline __m128 Abs(__m128 v) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), v); }

// SearchScore, lane by lane, with the same operations in the same order.
inline __m128 Score4(LaneWeight weight, __m128 d, __m128 dy) {
  __m128 lane = _mm_add_ps(Abs(dy), _mm_set1_ps(0.1f));
  switch (weight) {
    // Multiplied from the left like the scalar form; regrouping could round differently. With d =
    // 2 and dy = 0.4 the lane is 0.5 and the score 2 · 2 · 0.5 · 0.5 = 1.
    case LaneWeight::Squared: return _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(2.0f), d), lane), lane);
    case LaneWeight::Linear: return _mm_mul_ps(lane, d);
    case LaneWeight::Plain: break;
  }
  return d;
}

// std::max(v, 0): a NaN stays, as there.
inline __m128 AtLeastZero(__m128 v) { return _mm_max_ps(_mm_setzero_ps(), v); }

// Appends the indices base..base+3 whose bit is set.
inline void Append(int mask, size_t base, std::vector<int>& out) {
  // Lowest bit first keeps the indices ascending: mask 0101 with base 8 appends 8 and 10.
  for (int k = 0; k < 4; ++k)
    if (mask & (1 << k)) out.push_back(int(base) + k);
}

}  // namespace

void ScoreEveryBody(LaneWeight weight, const SearchPassIn& in, float* planar, float* distance, float* score) {
  const __m128 fx = _mm_set1_ps(in.from.x), fy = _mm_set1_ps(in.from.y), fz = _mm_set1_ps(in.from.z);
  size_t i = 0;
  for (; i + 4 <= in.n; i += 4) {
    __m128 dx = _mm_sub_ps(fx, _mm_loadu_ps(in.xs + i));
    __m128 dy = _mm_sub_ps(fy, _mm_loadu_ps(in.ys + i));
    __m128 dz = _mm_sub_ps(fz, _mm_loadu_ps(in.zs + i));
    __m128 p = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
    __m128 d = _mm_sqrt_ps(_mm_add_ps(p, _mm_mul_ps(dz, dz)));
    _mm_storeu_ps(planar + i, p);
    _mm_storeu_ps(distance + i, d);
    _mm_storeu_ps(score + i, Score4(weight, d, dy));
  }
  // The inputs and outputs are shifted by the same i, so the leftovers land at their own indices.
  // With 10 bodies the lanes do 0 to 7 and this does 8 and 9.
  SearchPassIn rest{in.xs + i, in.ys + i, in.zs + i, in.n - i, in.from};
  one_by_one::ScoreEveryBody(weight, rest, planar + i, distance + i, score + i);
}

int FirstLowest(const float* score, size_t n) {
  // The lowest score first (a NaN never wins: min keeps the running value), then
  // the first body that has it.
  __m128 low = _mm_set1_ps(std::numeric_limits<float>::infinity());
  size_t i = 0;
  // The operand order matters: `_mm_min_ps` returns its second operand when either is NaN, so the
  // running low must come second.
  for (; i + 4 <= n; i += 4) low = _mm_min_ps(_mm_loadu_ps(score + i), low);
  alignas(16) float lanes[4];
  _mm_store_ps(lanes, low);
  float best = std::numeric_limits<float>::infinity();
  for (float v : lanes) best = v < best ? v : best;
  for (; i < n; ++i) best = score[i] < best ? score[i] : best;
  // Covers an empty list as well as one with only infinite or NaN scores.
  if (!(best < std::numeric_limits<float>::infinity())) return -1;
  // The lanes lose the index, so a second pass looks it up: for scores 3, 1, 1, 5 the low is 1 and
  // the result is body 1.
  for (size_t k = 0; k < n; ++k)
    if (score[k] == best) return int(k);
  return -1;
}

void NoteNear(const float* planar, size_t n, float near_sq, std::vector<int>& out) {
  const __m128 limit = _mm_set1_ps(near_sq);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    // A NaN lane compares false here, so the inverted mask lists it, as the scalar test does.
    int far = _mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(planar + i), limit));
    if (far != 0xF) Append(~far & 0xF, i, out);
  }
  for (; i < n; ++i)
    if (!(planar[i] >= near_sq)) out.push_back(int(i));
}

void NoteContenders(LaneWeight weight, const SearchPassIn& in, const float* distance, float reach, float high,
                    int winner, std::vector<int>& out) {
  const __m128 r = _mm_set1_ps(reach), h = _mm_set1_ps(high), fy = _mm_set1_ps(in.from.y);
  const __m128 one = _mm_set1_ps(1.0f), tiny = _mm_set1_ps(1e-5f), below = _mm_set1_ps(1.0f - 1e-5f);
  size_t i = 0;
  for (; i + 4 <= in.n; i += 4) {
    // ScoreLow, lane by lane.
    __m128 d = _mm_loadu_ps(distance + i);
    __m128 dy = _mm_sub_ps(fy, _mm_loadu_ps(in.ys + i));
    __m128 slack = _mm_mul_ps(tiny, _mm_add_ps(_mm_add_ps(one, d), r));
    __m128 ld = AtLeastZero(_mm_sub_ps(_mm_sub_ps(d, r), slack));
    __m128 lh = AtLeastZero(_mm_sub_ps(_mm_sub_ps(Abs(dy), r), slack));
    __m128 low = _mm_mul_ps(Score4(weight, ld, lh), below);
    // A lane with NaN on either side compares false and so counts as not beaten.
    int beaten = _mm_movemask_ps(_mm_cmplt_ps(h, low));
    // The winner stays whatever its bound says. The subtraction is unsigned, so a winner before
    // this group, or -1, wraps to a huge value and fails the test; winner 6 in the group from 4
    // clears bit 2.
    if (size_t(winner) - i < 4) beaten &= ~(1 << (size_t(winner) - i));
    if (beaten != 0xF) Append(~beaten & 0xF, i, out);
  }
  // The last one to three bodies take the scalar test.
  for (; i < in.n; ++i)
    if (int(i) == winner || !(high < ScoreLow(weight, distance[i], in.from.y - in.ys[i], reach))) out.push_back(int(i));
}

#else

void ScoreEveryBody(LaneWeight weight, const SearchPassIn& in, float* planar, float* distance, float* score) {
  one_by_one::ScoreEveryBody(weight, in, planar, distance, score);
}
int FirstLowest(const float* score, size_t n) { return one_by_one::FirstLowest(score, n); }
void NoteNear(const float* planar, size_t n, float near_sq, std::vector<int>& out) {
  one_by_one::NoteNear(planar, n, near_sq, out);
}
void NoteContenders(LaneWeight weight, const SearchPassIn& in, const float* distance, float reach, float high,
                    int winner, std::vector<int>& out) {
  one_by_one::NoteContenders(weight, in, distance, reach, high, winner, out);
}

#endif

}  // namespace sl
