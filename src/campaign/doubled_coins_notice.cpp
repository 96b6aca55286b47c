/*
 * Start reads a coin count from the prefs and, when it is positive, clears it, writes it to the
 * label and shows the panel, which HideLater then closes.
 */
#include "campaign/doubled_coins_notice.h"

#include <string>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "campaign/panel_toggle.h"
#include "platform/core/world.h"

namespace sl {

void DoubledCoinsNotice::Start() {
  // Hidden before the early returns, so a visit with nothing to report leaves no panel up.
  SetShown(world(), notice, false);
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  const int coins = prefs->GetInt(keys::kDoubledCoinsNotice);
  if (coins <= 0) return;
  // Once only: cleared before it shows, so a later visit stays quiet.
  prefs->SetInt(keys::kDoubledCoinsNotice, 0);
  WriteLabelText(world(), label, "Coins doubled: +" + std::to_string(coins));
  SetShown(world(), notice, true);
  StartSequence(HideLater());
}

eng::Sequence DoubledCoinsNotice::HideLater() {
  co_await eng::WaitForSecondsRealtime(kShownSeconds);
  SetShown(world(), notice, false);
}

}  // namespace sl
