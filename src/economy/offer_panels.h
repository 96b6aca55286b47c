#pragma once
#include <string_view>

#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

class ClesanMap;

// An offer panel is shown by its canvas (the panel object itself or its first
// canvas below it); nothing when the panel is gone.
void ShowOfferPanel(eng::World& world, eng::ObjectHandle panel, bool shown);
bool OfferPanelShown(const eng::World& world, eng::ObjectHandle panel);
// The object tagged so, or none.
eng::ObjectHandle FindPanel(const eng::World& world, std::string_view tag);
// The scene's map controller, looked up at each use.
ClesanMap* SceneClesanMap(eng::World& world);

// The battle's three offer panels as the parts that open them keep them.
struct BattleOfferPanels {
  eng::ObjectHandle coins, energy, gems;  // found by tag

  void FindOfferPanels(const eng::World& world);
  // Closes `own` and opens the gem panel in its place.
  void OfferGemsInstead(eng::World& world, eng::ObjectHandle own) const;
};

}  // namespace sl
