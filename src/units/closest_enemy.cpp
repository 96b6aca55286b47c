#include "units/closest_enemy.h"

#include <cmath>
#include <limits>

#include "platform/core/world.h"

namespace sl {

namespace {

float Dist3(eng::Vec3 a, eng::Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The score's range over every searcher position within `reach`: the distance and
// the height gap each change by at most `reach`, and the score grows with both.
float ScoreLow(LaneWeight w, float d, float dy, float reach) {
  float ld = std::max(d - reach, 0.0f), lh = std::max(std::fabs(dy) - reach, 0.0f);
  return SearchScore(w, ld, lh) * (1.0f - 1e-5f);
}
float ScoreHigh(LaneWeight w, float d, float dy, float reach) {
  return SearchScore(w, d + reach, std::fabs(dy) + reach) * (1.0f + 1e-5f) + 1e-30f;
}

}  // namespace

float SearchScore(LaneWeight weight, float d, float dy) {
  float lane = std::fabs(dy) + 0.1f;
  switch (weight) {
    case LaneWeight::Squared: return 2.0f * d * lane * lane;
    case LaneWeight::Linear: return lane * d;
    case LaneWeight::Plain: break;
  }
  return d;
}

void ClosestEnemy::Collect(const eng::World& world, std::vector<eng::ObjectHandle>& found) {
  found.clear();
  at_.clear();
  world.for_each_with_tag(tag_, [&](eng::GameObject& o) {
    found.push_back(o.handle());
    at_.push_back(o.transform().position());
  });
}

int ClosestEnemy::Winner(eng::Vec3 from) const {
  float best = std::numeric_limits<float>::infinity();
  int winner = -1;
  for (size_t i = 0; i < at_.size(); ++i) {
    float score = SearchScore(weight_, Dist3(from, at_[i]), from.y - at_[i].y);
    if (score < best) {
      best = score;
      winner = int(i);
    }
  }
  return winner;
}

bool ClosestEnemy::Holds(eng::Vec3 from, int winner, float reach) const {
  if (winner < 0 || size_t(winner) >= at_.size()) return false;
  reach += std::fabs(from.z);  // a step also brings the searcher to z = 0
  eng::Vec3 w = at_[size_t(winner)];
  float high = ScoreHigh(weight_, Dist3(from, w), from.y - w.y, reach);
  for (size_t i = 0; i < at_.size(); ++i) {
    if (int(i) == winner) continue;
    if (!(high < ScoreLow(weight_, Dist3(from, at_[i]), from.y - at_[i].y, reach))) return false;
  }
  return true;
}

eng::GameObject* ClosestEnemy::Find(const eng::World& world, eng::Vec3 from, std::vector<eng::ObjectHandle>& found) {
  Collect(world, found);
  int i = Winner(from);
  return i < 0 ? nullptr : world.get(found[size_t(i)]);
}

}  // namespace sl
