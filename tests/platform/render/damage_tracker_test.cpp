// The damage between two frames covers every pixel that may differ, and little else.
#include "platform/render/damage_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::DamageTracker;
using eng::PixelRect;

// One entry of a frame's draw list, in the argument order of DamageTracker::add. Items are matched
// by key, so a test shows a moved or altered item by giving it a new key.
struct ListedItem {
  uint64_t key;
  PixelRect bounds;
  bool whole = false;
};

// Shows `before`, then lists `after` and compares.
DamageTracker::Change compare_lists(DamageTracker& t, const std::vector<ListedItem>& before, const std::vector<ListedItem>& after) {
  // The third argument stands for the background; a change of it alone makes everything damaged.
  t.begin(640, 360, 1);
  for (const ListedItem& i : before) t.add(i.key, i.bounds, i.whole);
  t.compare();
  // Only a list marked as shown becomes the one to compare with. The second list below is not
  // marked, so a caller that wants to build on it must call shown() itself; the next call of this
  // helper sets its own starting list anyway.
  t.shown();
  t.begin(640, 360, 1);
  for (const ListedItem& i : after) t.add(i.key, i.bounds, i.whole);
  return t.compare();
}

// Adds up the area of r inside each damage rectangle. The sum equals the area of r only while the
// rectangles do not overlap, as a shared pixel would count twice.
bool damage_covers(const DamageTracker& t, PixelRect r) {
  long inside = 0;
  for (const PixelRect& d : t.rects()) inside += long(d.intersect(r).w) * d.intersect(r).h;
  return inside == long(r.w) * r.h;
}

bool damage_touches(const DamageTracker& t, PixelRect r) {
  for (const PixelRect& d : t.rects())
    if (d.overlaps(r)) return true;
  return false;
}

const PixelRect kSkyBox{0, 0, 640, 360}, kBirdBox{100, 40, 20, 10}, kBirdMovedBox{104, 40, 20, 10}, kTowerBox{500, 200, 60, 150};

TEST(DamageTracker, OnlyWhatChangedIsDamagedAndRectanglesNeverOverlap) {
  DamageTracker t;
  const std::vector<ListedItem> still{{1, kSkyBox}, {2, kBirdBox}, {3, kTowerBox}};
  EXPECT_EQ(compare_lists(t, still, still), DamageTracker::Change::None);

  // Key 2 is gone and key 9 is new, so both the old and the new place of the bird need drawing:
  // together x 100 to 124.
  EXPECT_EQ(compare_lists(t, still, {{1, kSkyBox}, {9, kBirdMovedBox}, {3, kTowerBox}}), DamageTracker::Change::Some);
  EXPECT_TRUE(damage_covers(t, kBirdBox) && damage_covers(t, kBirdMovedBox));
  EXPECT_FALSE(damage_touches(t, kTowerBox));
  for (size_t i = 0; i < t.rects().size(); ++i)
    for (size_t j = i + 1; j < t.rects().size(); ++j) EXPECT_FALSE(t.rects()[i].overlaps(t.rects()[j]));

  // Added, removed, and an item off screen.
  EXPECT_EQ(compare_lists(t, still, {{1, kSkyBox}, {3, kTowerBox}}), DamageTracker::Change::Some);
  EXPECT_TRUE(damage_covers(t, kBirdBox));
  // The added item ends at x = -50 and y = -50, so it has no pixel on the screen and causes no
  // damage.
  EXPECT_EQ(compare_lists(t, still, {{1, kSkyBox}, {2, kBirdBox}, {3, kTowerBox}, {4, {-90, -90, 40, 40}}}),
            DamageTracker::Change::None);
}

TEST(DamageTracker, ItemsThatSwapPlacesDamageWhereTheyOverlap) {
  DamageTracker t;
  const PixelRect a{200, 100, 50, 50}, b{230, 120, 50, 50};
  // Keys and boxes are the same in both lists; only the order differs. That matters just where the
  // two overlap, the 20x30 area at (230, 120).
  EXPECT_EQ(compare_lists(t, {{1, kSkyBox}, {2, a}, {3, b}}, {{1, kSkyBox}, {3, b}, {2, a}}), DamageTracker::Change::Some);
  EXPECT_TRUE(damage_covers(t, a.intersect(b)));
  EXPECT_FALSE(damage_touches(t, kTowerBox));
}

TEST(DamageTracker, AWholeItemTheDamageTouchesIsDamagedEntire) {
  DamageTracker t;
  const PixelRect panel{80, 30, 300, 200};
  // The bird's change spans only 24x10 pixels, but it lies inside the panel, which is listed as
  // whole, so all 300x200 pixels of the panel must be redrawn.
  EXPECT_EQ(compare_lists(t, {{1, kSkyBox}, {2, kBirdBox}, {5, panel, true}}, {{1, kSkyBox}, {9, kBirdMovedBox}, {5, panel, true}}),
            DamageTracker::Change::Some);
  EXPECT_TRUE(damage_covers(t, panel));
  EXPECT_FALSE(damage_touches(t, kTowerBox));
}

TEST(DamageTracker, AllWhenTheScreenIsLostResizedRecolouredOrMostlyChanged) {
  DamageTracker t;
  const std::vector<ListedItem> still{{1, kSkyBox}, {2, kBirdBox}};
  compare_lists(t, still, still);
  // Marks the second list as shown, so that without forget() the same list again would give None.
  t.shown();
  t.forget();
  t.begin(640, 360, 1);
  for (const ListedItem& i : still) t.add(i.key, i.bounds, i.whole);
  EXPECT_EQ(t.compare(), DamageTracker::Change::All) << "lost";
  t.shown();
  t.begin(800, 360, 1);
  EXPECT_EQ(t.compare(), DamageTracker::Change::All) << "resized";
  t.shown();
  t.begin(800, 360, 2);
  EXPECT_EQ(t.compare(), DamageTracker::Change::All) << "another background";
  // The new sky key damages a box as large as the screen, so redrawing in parts would gain
  // nothing.
  EXPECT_EQ(compare_lists(t, still, {{7, kSkyBox}, {2, kBirdBox}}), DamageTracker::Change::All) << "the sky moved";
}

}  // namespace
