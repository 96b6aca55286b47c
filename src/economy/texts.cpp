/*
 * Writes the stored count of each battle item into its label every frame. Labels and items are
 * paired by position, and the order is not the shop's: double time is fifth here but last there.
 */
#include "economy/texts.h"

#include <array>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "platform/core/world.h"

namespace sl {

void Texts::Update() {
  static constexpr std::array<std::string_view, 7> kShown = {keys::kSwordLegion, keys::kBowsLegion, keys::kShieldsLegion,
                                                             keys::kMixteLegion, keys::kDoubleTime, keys::kArrowRain,
                                                             keys::kDoubleResources};
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs || texts.empty()) return;
  // Stops at the shorter list: with 5 labels only the first five counts are written.
  for (size_t i = 0; i < texts.size() && i < kShown.size(); ++i) WriteLabelNumber(world(), texts[i], prefs->GetInt(kShown[i]));
}

}  // namespace sl
