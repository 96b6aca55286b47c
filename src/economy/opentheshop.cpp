/*
 * Runs the shop drawer in a battle and opens the gem and coin panels with game time stopped.
 * OpenOrClose goes by the opened flag, which the open and close calls set even when no animator is
 * found.
 */
#include "economy/opentheshop.h"

#include "economy/offer_panels.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"

namespace sl {

void Opentheshop::Start() {
  FindOfferPanels(world());
  // A closed drawer cannot be found by its tag: keep the one the scene gave.
  if (eng::ObjectHandle found = FindPanel(world(), "Shop"); world().get(found)) {
    shop = found;
    shopAnimator = found;
  }
}

namespace {
void SetDrawer(eng::World& w, eng::ObjectHandle animator, bool open) {
  eng::GameObject* o = w.get(animator);
  auto* a = o ? o->get<eng::Animator>() : nullptr;
  if (!a) return;
  // The two flags are kept opposite, so the animator is not told to open and close at once.
  a->SetBool("OpenShop", open);
  a->SetBool("CloseShop", !open);
}
}  // namespace

void Opentheshop::OpenShop() {
  SetDrawer(world(), shopAnimator, true);
  opened = true;
  if (eng::GameObject* c = world().get(canvas)) c->SetActive(true);
}

void Opentheshop::CloseShop() {
  SetDrawer(world(), shopAnimator, false);
  opened = false;
  if (eng::GameObject* c = world().get(canvas)) c->SetActive(false);
}

void Opentheshop::OpenOrClose() {
  if (opened) CloseShop();
  else OpenShop();
}

void Opentheshop::opengems() {
  ShowOfferPanel(world(), gems, true);
  world().set_time_scale(0);
}

void Opentheshop::opencoins() {
  ShowOfferPanel(world(), coins, true);
  world().set_time_scale(0);
}

}  // namespace sl
