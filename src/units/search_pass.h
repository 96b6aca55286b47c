#pragma once
// The score arithmetic of the closest-enemy search, and its pass over every
// collected body, four bodies at a time where the processor has the lanes. Each
// lane does the same operations in the same order as the one-at-a-time form, so
// both give the same bits.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/core/math.h"

namespace sl {

// How a searcher weighs a body: the lane weights make a fighter prefer enemies at
// its own height.
enum class LaneWeight {
  Squared,  // 2 · d · (|dy| + 0.1)²
  Linear,   // (|dy| + 0.1) · d
  Plain,    // d
};

inline float SearchScore(LaneWeight weight, float d, float dy) {
  float lane = std::fabs(dy) + 0.1f;
  switch (weight) {
    case LaneWeight::Squared: return 2.0f * d * lane * lane;
    case LaneWeight::Linear: return lane * d;
    case LaneWeight::Plain: break;
  }
  return d;
}

// The score's range over every searcher position within `reach`: the distance and
// the height gap each change by at most `reach`, and the score grows with both.
// The slack covers the rounding of the distances and scores themselves.
inline float ScoreSlack(float d, float reach) { return 1e-5f * (1.0f + d + reach); }
inline float ScoreLow(LaneWeight w, float d, float dy, float reach) {
  float s = ScoreSlack(d, reach);
  float ld = std::max(d - reach - s, 0.0f), lh = std::max(std::fabs(dy) - reach - s, 0.0f);
  return SearchScore(w, ld, lh) * (1.0f - 1e-5f);
}
inline float ScoreHigh(LaneWeight w, float d, float dy, float reach) {
  float s = ScoreSlack(d, reach);
  return SearchScore(w, d + reach + s, std::fabs(dy) + reach + s) * (1.0f + 1e-5f) + 1e-30f;
}

// The collected bodies, coordinate by coordinate, and the searcher's point.
struct SearchPassIn {
  const float *xs, *ys, *zs;
  size_t n;
  eng::Vec3 from;
};

// For every body: the squared distance in the plane, the straight-line distance
// (x, y and z, added in that order) and the score as `weight` gives it.
void ScoreEveryBody(LaneWeight weight, const SearchPassIn& in, float* planar, float* distance, float* score);
// The first body with the lowest score, as a search that replaces its winner only
// on a strictly lower score finds it; -1 when no score is below infinity.
int FirstLowest(const float* score, size_t n);
// Appends, in order, the bodies whose squared planar distance is not at least `near_sq`.
void NoteNear(const float* planar, size_t n, float near_sq, std::vector<int>& out);
// Appends, in order, `winner` and every body whose lowest score within `reach`
// (from its `distance` and height gap) is not above `high`.
void NoteContenders(LaneWeight weight, const SearchPassIn& in, const float* distance, float reach, float high,
                    int winner, std::vector<int>& out);

// One body at a time: the reference the lanes are held to.
namespace one_by_one {
void ScoreEveryBody(LaneWeight weight, const SearchPassIn& in, float* planar, float* distance, float* score);
int FirstLowest(const float* score, size_t n);
void NoteNear(const float* planar, size_t n, float near_sq, std::vector<int>& out);
void NoteContenders(LaneWeight weight, const SearchPassIn& in, const float* distance, float reach, float high,
                    int winner, std::vector<int>& out);
}  // namespace one_by_one

}  // namespace sl
