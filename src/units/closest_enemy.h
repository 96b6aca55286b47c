#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "units/search_pass.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace sl {

// The closest-enemy search every fighter, archer and radar uses: the live objects
// of one tag, collected afresh from the world's tag index, and the lowest score
// (strictly lower wins, so on equal scores the one collected first stays).
// Buffers are reused, so a search allocates nothing once the army has grown.
class ClosestEnemy {
 public:
  ClosestEnemy(std::string_view tag, LaneWeight weight) : tag_(tag), weight_(weight) {}

  // Refills `found` with the tagged objects in collection order and notes where they stand.
  void Collect(const eng::World& world, std::vector<eng::ObjectHandle>& found);
  // Index of the winner among the collected, seen from `from`; -1 when there are none.
  int Winner(eng::Vec3 from);
  // Keeps the collected objects that could still beat `winner` from some point
  // within `reach` of `from`; `ShortlistWinner` then finds the same winner as a
  // full search from any such point. False when more than the winner stays.
  bool Narrow(eng::Vec3 from, int winner, float reach);
  // Collect, with the winner from `from` and the shortlist for points within
  // `reach` of it; also notes the bodies that could come within `near` (in the
  // plane) of such a point, for `Near`.
  int CollectAround(const eng::World& world, std::vector<eng::ObjectHandle>& found, eng::Vec3 from, float reach,
                    float near);
  // Narrows the shortlist again from a later point within the first reach, where
  // `winner` wins, for the smaller `reach` left from there.
  bool Renarrow(eng::Vec3 from, int winner, float reach);
  int ShortlistWinner(eng::Vec3 from) const;
  // The same for step `step` of a walk from `from` (in the plane, z dropping to 0
  // on the way) whose steps each move at most `step_reach`, and the first step at
  // which the winner must be sought again (SIZE_MAX: never). A body shown to lose
  // to this step's winner over the steps to come is left out of the searches until
  // then: whoever wins at those steps scores at most this winner's score, below
  // that body's, so leaving it out finds the same winner.
  int ShortlistWinner(eng::Vec3 from, size_t step, float step_reach, size_t& stands_until);
  // Only the winner is left on the shortlist.
  bool Settled() const { return shortlist_.size() == 1; }
  // Whether `winner` beats every other body of the shortlist all along a straight
  // walk in the plane from `from` towards `to` of at most `length`: a walk that
  // only steps towards the winner then never changes its mind.
  bool WinsAlong(eng::Vec3 from, eng::Vec3 to, float length, int winner) const;
  // Whether the shortlist holds for a search from `from`.
  bool ShortlistHolds(eng::Vec3 from) const;
  // Ascending indices of the bodies `CollectAround` found near.
  const std::vector<int>& Near() const { return near_; }
  // Collect, then the winner's object, or none.
  eng::GameObject* Find(const eng::World& world, eng::Vec3 from, std::vector<eng::ObjectHandle>& found);
  // The same search for a later step of the unit that collected `found` in this
  // frame: the bodies only move in their own units' steps, so the collection
  // stands and only the winner is sought again. Collects afresh otherwise.
  eng::GameObject* FindThisFrame(const eng::World& world, eng::Vec3 from, std::vector<eng::ObjectHandle>& found);

  eng::Vec3 position(int index) const { return {xs_[size_t(index)], ys_[size_t(index)], zs_[size_t(index)]}; }
  size_t size() const { return xs_.size(); }
  std::string_view tag() const { return tag_; }

 private:
  // Collect and seek the winner from `from` in one pass, noting the bodies whose
  // squared distance in the plane is under `near_sq`.
  int CollectScoring(const eng::World& world, std::vector<eng::ObjectHandle>& found, eng::Vec3 from, float near_sq);
  void KeepContenders(eng::Vec3 from, int winner, float reach, bool from_all);

  std::string_view tag_;
  LaneWeight weight_;
  std::vector<float> xs_, ys_, zs_;  // where the collected stand
  SearchPassIn Bodies(eng::Vec3 from) const { return {xs_.data(), ys_.data(), zs_.data(), xs_.size(), from}; }
  // From the last point scored against every body.
  std::vector<float> planar_, distance_, score_;
  std::vector<int> shortlist_;
  std::vector<int> near_;
  std::vector<int> kept_;
  struct Seen {
    float d, dy, score;
  };
  size_t BeatenUntil(const Seen& won, float won_slope, const Seen& loser, float z, size_t step,
                     float step_reach) const;
  std::vector<Seen> seen_;
  std::vector<size_t> seen_slot_;
  // Per shortlist place: the first walk step at which the body may win again.
  std::vector<size_t> beaten_until_;
  // Where the shortlist holds: within `ground_reach_` of `ground_`; none at < 0.
  eng::Vec3 ground_;
  float ground_reach_ = -1;
  // The last winner sought, from where: the same point finds the same winner.
  eng::Vec3 last_from_;
  int last_winner_ = -2;
  uint64_t frame_ = UINT64_MAX;
  uint64_t version_ = 0;  // of the roster collected from
  // The array last filled with the roster's handles, and from which version.
  const std::vector<eng::ObjectHandle>* handles_in_ = nullptr;
  uint64_t handles_version_ = 0;
};

}  // namespace sl
