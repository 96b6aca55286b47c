#pragma once
#include <cstdint>

namespace eng {

// Box2D's broad phase proposes every pair of proxies whose boxes overlap, and
// only then does the contact manager ask the filter. In a battle most of those
// pairs are two fighters of one side, which never meet, so they cost a pair
// slot and a call each, hundreds of times per fighter per second. This file's
// definition replaces the library's pair update (Box2D calls it through the
// dynamic linker) and asks Box2D's own filter rule as each pair is found: the
// pairs it keeps, and their order, are the library's own. A world with a
// filter of its own gets the library's update unchanged.
void quick_box2d_broad_phase();
// Pairs handed to the contact manager so far, in every world of the process.
uint64_t box2d_pairs_offered();

}  // namespace eng
