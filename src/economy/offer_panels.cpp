/*
 * Opens, closes and finds the offer panels for the menu and battle parts. Showing and testing both
 * go through CanvasObject, so they agree on which object counts as the panel. Handles are resolved
 * at each use, so a destroyed panel makes a call do nothing or report closed.
 */
#include "economy/offer_panels.h"

#include "base/tags.h"
#include "economy/clesan_map.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace sl {

namespace {
// A panel without a canvas is switched as a whole.
eng::GameObject* CanvasObject(const eng::World& world, eng::ObjectHandle panel) {
  eng::GameObject* o = world.get(panel);
  if (!o) return nullptr;
  auto* canvas = o->get_in_children<eng::Canvas>(true);
  return canvas ? &canvas->object() : o;
}
}  // namespace

void ShowOfferPanel(eng::World& world, eng::ObjectHandle panel, bool shown) {
  eng::GameObject* o = world.get(panel);
  if (!o) return;
  // The tagged panel stays active so it can be found; its canvas opens and closes.
  if (shown) o->SetActive(true);
  if (eng::GameObject* c = CanvasObject(world, panel)) c->SetActive(shown);
}

bool OfferPanelShown(const eng::World& world, eng::ObjectHandle panel) {
  eng::GameObject* c = CanvasObject(world, panel);
  // Asks for the whole hierarchy, so an open canvas under an inactive parent counts as closed.
  return c && c->active_in_hierarchy();
}

eng::ObjectHandle FindPanel(const eng::World& world, std::string_view tag) {
  eng::GameObject* o = world.find_with_tag(tag);
  return o ? o->handle() : eng::ObjectHandle{};
}

ClesanMap* SceneClesanMap(eng::World& world) { return world.find_first<ClesanMap>(); }

void BattleOfferPanels::FindOfferPanels(const eng::World& world) {
  coins = FindPanel(world, tags::kCoinsPanel);
  energy = FindPanel(world, tags::kEnergyPanel);
  gems = FindPanel(world, tags::kGemsPanel);
}

void BattleOfferPanels::OfferGemsInstead(eng::World& world, eng::ObjectHandle own) const {
  ShowOfferPanel(world, own, false);
  ShowOfferPanel(world, gems, true);
}

}  // namespace sl
