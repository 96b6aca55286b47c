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

// Where an object stands. A body sits at its unit's root (no offset of its own),
// and a point at no offset is its parent's position exactly: read that directly.
eng::Vec3 WhereIs(const eng::GameObject& o) {
  const eng::GameObject* at = &o;
  while (at->parent() && at->transform().local_position == eng::Vec3{}) at = at->parent();
  return at->transform().position();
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
  frame_ = world.time().frame;
  found.clear();
  at_.clear();
  world.for_each_with_tag(tag_, [&](eng::GameObject& o) {
    found.push_back(o.handle());
    at_.push_back(WhereIs(o));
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

bool ClosestEnemy::Narrow(eng::Vec3 from, int winner, float reach) {
  shortlist_.clear();
  if (winner < 0 || size_t(winner) >= at_.size()) return false;
  reach += std::fabs(from.z);
  eng::Vec3 w = at_[size_t(winner)];
  float high = ScoreHigh(weight_, Dist3(from, w), from.y - w.y, reach);
  for (size_t i = 0; i < at_.size(); ++i)
    if (int(i) == winner || !(high < ScoreLow(weight_, Dist3(from, at_[i]), from.y - at_[i].y, reach)))
      shortlist_.push_back(int(i));
  return shortlist_.size() == 1;
}

int ClosestEnemy::ShortlistWinner(eng::Vec3 from) const {
  float best = std::numeric_limits<float>::infinity();
  int winner = -1;
  for (int i : shortlist_) {
    float score = SearchScore(weight_, Dist3(from, at_[size_t(i)]), from.y - at_[size_t(i)].y);
    if (score < best) {
      best = score;
      winner = i;
    }
  }
  return winner;
}

eng::GameObject* ClosestEnemy::FindThisFrame(const eng::World& world, eng::Vec3 from,
                                             std::vector<eng::ObjectHandle>& found) {
  if (frame_ == world.time().frame && found.size() == at_.size() && world.count_with_tag(tag_) == at_.size()) {
    int i = Winner(from);
    if (i < 0) return nullptr;
    if (eng::GameObject* o = world.get(found[size_t(i)])) return o;
  }
  return Find(world, from, found);
}

eng::GameObject* ClosestEnemy::Find(const eng::World& world, eng::Vec3 from, std::vector<eng::ObjectHandle>& found) {
  Collect(world, found);
  int i = Winner(from);
  return i < 0 ? nullptr : world.get(found[size_t(i)]);
}

}  // namespace sl
