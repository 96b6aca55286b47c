/*
 * On every update, matches entry i of Buttons with medal slot i in the prefs and sets that image's
 * art and scale.
 */
#include "campaign/medals.h"

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"

namespace sl {

void Medals::Update() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  // Every entry, the last level's too.
  for (size_t i = 0; i < Buttons.size(); ++i) {
    eng::GameObject* o = world().get(Buttons[i]);
    eng::Sprite* image = o ? o->get<eng::Sprite>() : nullptr;
    if (!image) continue;
    std::string_view m = prefs->GetString(LevelKey(*prefs, keys::kMedal, int(i)));
    const std::string* art = &Button;
    eng::Vec3 scale{0.02f, 0.04f, 0};
    // The match is exact, capital G included; any other text keeps the plain art and the smaller
    // scale.
    if (m == "Gold" || m == "silver" || m == "bronze") {
      art = m == "Gold" ? &golds : (m == "silver" ? &silver : &bronze);
      scale = {0.04f, 0.066f, 0};
    }
    // The art is assigned only when it differs, the scale every time.
    if (image->art != *art) image->art = *art;
    o->transform().local_scale = scale;
  }
}

}  // namespace sl
