#pragma once

namespace eng {

// Box2D's broad phase hands every overlapping pair of proxies to
// b2ContactManager::AddPair, which first looks for an existing contact along one
// body's contact list and only then asks the filter. An arrow flying through a
// crowd has a contact with every body near it, so each pair it meets walked that
// long list, for pairs the filter then dropped. This file's definition replaces
// the library's (Box2D calls it through the dynamic linker): the filter first,
// then the shorter of the two lists. The contacts made, and their order, are
// the library's own.
void quick_box2d_pairing();
// Whether Box2D's pairing came through the replacement at least once.
bool box2d_pairing_replaced();

}  // namespace eng
