/*
 * Keeps a handle to the tagged fireball and spawns one on request, searching the world again
 * because the handle is only as fresh as the last Update.
 */
#include "powers/shoot.h"

#include "base/tags.h"
#include "base/unit_lists.h"

namespace sl {

void Shoot::Update() { fireball = FindTagged(world(), tags::kFireball); }

bool Shoot::InstantiatFireBall() {
  if (world().get(fireball) || world().find_with_tag(tags::kFireball)) return false;
  if (!fireBall) return false;
  fireball = world().instantiate(fireBall, {fireBallPos.x, fireBallPos.y, 0}).handle();
  return true;
}

}  // namespace sl
