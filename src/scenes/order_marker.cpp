#include "scenes/order_marker.h"

#include "battle/attackordefend.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace sl {

void OrderMarker::Update() {
  eng::GameObject* m = world().get(manager);
  const auto* flags = m ? m->get<Attackordefend>() : nullptr;
  if (!flags) return;
  bool on[3] = {flags->attack, flags->defend, flags->organisedAttack};
  for (size_t i = 0; i < 3; ++i) {
    if (eng::GameObject* b = world().get(buttons[i]))
      if (auto* button = b->get<eng::Button>()) button->color = on[i] ? eng::Color::rgb(0xFFE08A) : eng::Color{};
    if (eng::GameObject* mark = world().get(marks[i])) mark->SetActive(on[i]);
  }
}

}  // namespace sl
