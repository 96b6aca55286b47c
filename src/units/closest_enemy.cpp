/*
 * Finds the lowest-scoring body of one tag and works out how long that answer stays right while
 * the searcher moves. A search copies the roster's handles and positions, scores the bodies and
 * yields an index into those copies, which is valid only until the next `Collect`. For a walk,
 * bounds on the scores reduce the bodies to a shortlist, and later steps score just those. Each
 * shortcut must give the same winner as a full search, so a body is dropped only when it is proved
 * to lose.
 */
#include "units/closest_enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/tag_roster.h"
#include "platform/core/world.h"

namespace sl {

namespace {

float Dist3(eng::Vec3 a, eng::Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void ClosestEnemy::Collect(const eng::World& world, std::vector<eng::ObjectHandle>& found) {
  const eng::TagRoster& roster = world.roster(tag_);
  frame_ = world.time().frame;
  version_ = roster.version();
  // Old indices mean nothing after a refill, so the shortlist's ground and the cached winner are
  // dropped. -2 means no search yet, whereas -1 means a search that found nobody.
  ground_reach_ = -1;
  last_winner_ = -2;
  // The same members in the same order as the last collection into this array.
  if (&found != handles_in_ || roster.version() != handles_version_ || found.size() != roster.size())
    found.assign(roster.handles().begin(), roster.handles().end());
  handles_in_ = &found;
  handles_version_ = roster.version();
  // Positions are copied even when the handles are kept, since bodies move without the membership
  // changing.
  xs_.assign(roster.xs().begin(), roster.xs().end());
  ys_.assign(roster.ys().begin(), roster.ys().end());
  zs_.assign(roster.zs().begin(), roster.zs().end());
}

int ClosestEnemy::Winner(eng::Vec3 from) {
  size_t n = size();
  planar_.resize(n);
  distance_.resize(n);
  score_.resize(n);
  ScoreEveryBody(weight_, Bodies(from), planar_.data(), distance_.data(), score_.data());
  return FirstLowest(score_.data(), n);
}

// With `from_all` set, `distance_` is read, so the last full scoring must have been made from this
// same `from`.
void ClosestEnemy::KeepContenders(eng::Vec3 from, int winner, float reach, bool from_all) {
  // The height z may drop to 0 during the walk, so that drop counts as extra movement.
  reach += std::fabs(from.z);
  eng::Vec3 w = position(winner);
  float high = ScoreHigh(weight_, Dist3(from, w), from.y - w.y, reach);
  auto contends = [&](int i, float d) {
    // Drops a body only if its lowest possible score is above the winner's highest. With a high of
    // 12, a low of 12 stays and a low of 12.5 goes.
    return i == winner || !(high < ScoreLow(weight_, d, from.y - position(i).y, reach));
  };
  kept_.clear();
  if (from_all) {
    NoteContenders(weight_, Bodies(from), distance_.data(), reach, high, winner, kept_);
  } else {
    for (int i : shortlist_)
      if (contends(i, Dist3(from, position(i)))) kept_.push_back(i);
  }
  shortlist_.swap(kept_);
  // The marks are stored by shortlist place, and the places have just changed.
  beaten_until_.assign(shortlist_.size(), 0);
  ground_ = from;
  ground_reach_ = reach;
}

bool ClosestEnemy::Narrow(eng::Vec3 from, int winner, float reach) {
  shortlist_.clear();
  ground_reach_ = -1;
  if (winner < 0 || size_t(winner) >= size()) return false;
  Winner(from);  // for the distances
  KeepContenders(from, winner, reach, true);
  return shortlist_.size() == 1;
}

int ClosestEnemy::CollectScoring(const eng::World& world, std::vector<eng::ObjectHandle>& found, eng::Vec3 from,
                                 float near_sq) {
  Collect(world, found);
  near_.clear();
  shortlist_.clear();
  int winner = Winner(from);
  if (near_sq > 0) NoteNear(planar_.data(), size(), near_sq, near_);  // only a walk asks for the near
  last_from_ = from;
  last_winner_ = winner;
  return winner;
}

int ClosestEnemy::CollectAround(const eng::World& world, std::vector<eng::ObjectHandle>& found, eng::Vec3 from,
                                float reach, float near) {
  // Planar distances below this may fall under `near` somewhere within reach.
  float near_at = (near + reach) * (1.0f + 1e-4f) + 1e-5f;
  // For `near` 5 and `reach` 2 the limit is about 7.0007, or 49.01 squared; the small margin
  // covers rounding.
  int winner = CollectScoring(world, found, from, near_at * near_at);
  if (winner >= 0) KeepContenders(from, winner, reach, true);
  return winner;
}

bool ClosestEnemy::Renarrow(eng::Vec3 from, int winner, float reach) {
  // Only a ball inside the one the shortlist holds for may narrow it further.
  if (ground_reach_ < 0 || Dist3(from, ground_) + reach + std::fabs(from.z) > ground_reach_)
    return shortlist_.size() == 1;
  // If the shortlist holds within 10 and the searcher has moved 4 at z 0, a new reach of 5 fits
  // (9) and narrows, while 7 does not (11) and leaves the list alone.
  KeepContenders(from, winner, reach, false);
  return shortlist_.size() == 1;
}

int ClosestEnemy::ShortlistWinner(eng::Vec3 from) const {
  float best = std::numeric_limits<float>::infinity();
  int winner = -1;
  for (int i : shortlist_) {
    float score = SearchScore(weight_, Dist3(from, position(i)), from.y - position(i).y);
    if (score < best) {
      best = score;
      winner = i;
    }
  }
  return winner;
}

namespace {

// How fast a score can grow or fall as the searcher moves, near where it stands.
float ScoreSlope(LaneWeight w, float d, float dy) {
  // Feeds only the first guess in `BeatenUntil`, which is then checked against the bounds, so a
  // rough slope costs extra searches but never a wrong winner.
  float lane = std::fabs(dy) + 0.1f;
  switch (w) {
    case LaneWeight::Squared: return 2.0f * lane * lane + 4.0f * d * lane;
    case LaneWeight::Linear: return lane + d;
    case LaneWeight::Plain: break;
  }
  return 1.0f;
}

}  // namespace

// The first step at which `loser` may beat `won`: a radius guessed from the score
// gap and slopes, then proved with the same bounds the shortlist is made with.
size_t ClosestEnemy::BeatenUntil(const Seen& won, float won_slope, const Seen& loser, float z, size_t step,
                                 float step_reach) const {
  // Scores of 4 and 11 with slopes of 3.5 each give 1, halved below to 0.5. If the bounds confirm
  // that at step 10 with steps of 0.125, the body is left out until step 15.
  float guess = (loser.score - won.score) / (ScoreSlope(weight_, loser.d, loser.dy) + won_slope);
  // A tie, or a score that is not a number, proves nothing, so the body is scored again at the
  // next step.
  if (!(guess > 0)) return step + 1;
  guess = std::min(guess * 0.5f, 1e6f);
  for (int attempt = 0; attempt < 3; ++attempt, guess *= 0.25f) {
    if (guess < step_reach) break;  // a proof for less than one step would change nothing
    float r = guess + std::fabs(z);
    if (ScoreHigh(weight_, won.d, won.dy, r) < ScoreLow(weight_, loser.d, loser.dy, r)) {
      // A searcher that does not move keeps the proof forever.
      if (step_reach == 0) return SIZE_MAX;
      return step + 1 + size_t(std::min(guess / step_reach, 1e9f));
    }
  }
  return step + 1;
}

int ClosestEnemy::ShortlistWinner(eng::Vec3 from, size_t step, float step_reach, size_t& stands_until) {
  stands_until = step + 1;
  seen_.clear();
  seen_slot_.clear();
  float best = std::numeric_limits<float>::infinity();
  int winner = -1;
  size_t w = 0;
  size_t rejoins = SIZE_MAX;
  for (size_t slot = 0; slot < shortlist_.size(); ++slot) {
    if (beaten_until_[slot] > step) {
      // The answer cannot stand past the step at which a skipped body may win again, so the
      // earliest such step limits `stands_until`.
      rejoins = std::min(rejoins, beaten_until_[slot]);
      continue;
    }
    int i = shortlist_[slot];
    eng::Vec3 e = position(i);
    float d = Dist3(from, e), dy = from.y - e.y;
    float score = SearchScore(weight_, d, dy);
    if (score < best) {
      best = score;
      winner = i;
      w = seen_.size();
    }
    seen_.push_back({d, dy, score});
    seen_slot_.push_back(slot);
  }
  if (winner < 0) return winner;
  const Seen& won = seen_[w];
  float won_slope = ScoreSlope(weight_, won.d, won.dy);
  size_t until = rejoins;
  for (size_t k = 0; k < seen_.size(); ++k) {
    // The winner's own mark stays at or below `step`, so the next search scores it again.
    if (k == w) continue;
    size_t beaten = BeatenUntil(won, won_slope, seen_[k], from.z, step, step_reach);
    beaten_until_[seen_slot_[k]] = beaten;
    until = std::min(until, beaten);
  }
  stands_until = until;
  return winner;
}

namespace {

// The smallest and largest distance and height gap between a body and the points
// of a segment in the plane (z 0).
struct SpanRange {
  float d_low, d_high, h_low, h_high;
};
SpanRange RangeOver(eng::Vec2 a, eng::Vec2 b, eng::Vec3 e) {
  auto dist = [&](float x, float y) {
    float dx = x - e.x, dy = y - e.y;
    return std::sqrt(dx * dx + dy * dy + e.z * e.z);
  };
  float vx = b.x - a.x, vy = b.y - a.y, vv = vx * vx + vy * vy;
  // Nearest point of the segment to the body, as a fraction from `a` to `b`; a segment of no
  // length uses `a`. The farthest point is always one of the ends.
  float s = vv > 0 ? std::clamp(((e.x - a.x) * vx + (e.y - a.y) * vy) / vv, 0.0f, 1.0f) : 0.0f;
  float ya = a.y - e.y, yb = b.y - e.y;
  // Ends on opposite sides of the body's height mean the segment crosses it: gaps of -1 and 2 give
  // a lowest of 0 and a highest of 2.
  float h_low = (ya < 0) != (yb < 0) ? 0.0f : std::min(std::fabs(ya), std::fabs(yb));
  return {dist(a.x + s * vx, a.y + s * vy), std::max(dist(a.x, a.y), dist(b.x, b.y)), h_low,
          std::max(std::fabs(ya), std::fabs(yb))};
}

}  // namespace

bool ClosestEnemy::WinsAlong(eng::Vec3 from, eng::Vec3 to, float length, int winner) const {
  // `RangeOver` measures from z 0, so other heights are refused. False here means unproved, not
  // that the winner loses.
  if (from.z != 0 || winner < 0) return false;
  float ux = to.x - from.x, uy = to.y - from.y;
  float len = std::sqrt(ux * ux + uy * uy);
  if (len > 0) {
    length = std::min(length, len);
    ux /= len;
    uy /= len;
  } else {
    length = 0;
  }
  // How far the stepped points may stray from the exact segment by rounding.
  float stray = 1e-5f * (1.0f + std::fabs(from.x) + std::fabs(from.y) + length);
  eng::Vec3 w = position(winner);
  // Shorter pieces give tighter bounds: a walk of 8 is tried whole, then in pieces of 2, then of
  // 0.5.
  for (int pieces : {1, 4, 16}) {
    bool all = true;
    for (int p = 0; p < pieces && all; ++p) {
      float t0 = length * float(p) / float(pieces), t1 = length * float(p + 1) / float(pieces);
      eng::Vec2 a{from.x + ux * t0, from.y + uy * t0}, b{from.x + ux * t1, from.y + uy * t1};
      SpanRange rw = RangeOver(a, b, w);
      float high = ScoreHigh(weight_, rw.d_high, rw.h_high, stray);
      // Only shortlisted bodies are compared, so the whole stretch must lie where the shortlist
      // holds.
      for (int i : shortlist_) {
        if (i == winner) continue;
        SpanRange ri = RangeOver(a, b, position(i));
        if (!(high < ScoreLow(weight_, ri.d_low, ri.h_low, stray))) {
          all = false;
          break;
        }
      }
    }
    if (all) return true;
  }
  return false;
}

bool ClosestEnemy::ShortlistHolds(eng::Vec3 from) const {
  return ground_reach_ >= 0 && Dist3(from, ground_) <= ground_reach_;
}

eng::GameObject* ClosestEnemy::FindThisFrame(const eng::World& world, eng::Vec3 from,
                                             std::vector<eng::ObjectHandle>& found) {
  // The stored indices fit `found` only in the same frame, with the same roster version and size;
  // otherwise everything is collected again.
  if (frame_ == world.time().frame && found.size() == size() && world.roster(tag_).version() == version_) {
    int i;
    if (last_winner_ != -2 && from.x == last_from_.x && from.y == last_from_.y && from.z == last_from_.z)
      i = last_winner_;
    else
      i = ShortlistHolds(from) ? ShortlistWinner(from) : Winner(from);
    last_from_ = from;
    last_winner_ = i;
    if (i < 0) return nullptr;
    // A winner whose handle no longer resolves falls through to a fresh collection.
    if (eng::GameObject* o = world.get(found[size_t(i)])) return o;
  }
  return Find(world, from, found);
}

eng::GameObject* ClosestEnemy::Find(const eng::World& world, eng::Vec3 from, std::vector<eng::ObjectHandle>& found) {
  // The negative limit skips the near list. The winner and its point are cached, so
  // `FindThisFrame` from the same spot scores nothing.
  int i = CollectScoring(world, found, from, -1);
  return i < 0 ? nullptr : world.get(found[size_t(i)]);
}

}  // namespace sl
