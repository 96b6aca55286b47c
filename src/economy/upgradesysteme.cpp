/*
 * Holds which unit kind is selected in the upgrade window and sells its next level for coins and
 * one point. Each frame the kind's key and the number on the price label are copied into public
 * fields; the purchase uses neither and takes its cost from the table and the stored level.
 */
#include "economy/upgradesysteme.h"

#include <charconv>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "campaign/button_sound.h"
#include "economy/clesan_map.h"
#include "economy/offer_panels.h"
#include "economy/upgrade_table.h"
#include "platform/core/world.h"

namespace sl {

void Upgradesysteme::Update() {
  if (ValidSelector(upgradableElement)) elementToUpgrade = std::string(kUpgradeKinds[size_t(upgradableElement)].keyPrefix);
  std::string_view shown = ReadLabelText(world(), txt);
  int value = 0;
  auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  // Only a label that is a number from end to end counts, so "Max" leaves the last price in place.
  if (ec == std::errc() && end == shown.data() + shown.size() && !shown.empty()) price = value;
}

void Upgradesysteme::SwitchElement(int selector) { upgradableElement = selector; }

void Upgradesysteme::Upgrade() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs || !ValidSelector(upgradableElement)) return;
  KeyBuf levelKey = ModeKey(*prefs, kUpgradeKinds[size_t(upgradableElement)].keyPrefix);
  KeyBuf coinsKey = ModeKey(*prefs, keys::kCoins);
  KeyBuf xpKey = ModeKey(*prefs, keys::kXp);
  // Clamped before use: a stored -3 counts as level 0 and a purchase writes 1.
  int level = RealLevel(prefs->GetInt(levelKey));
  // Full: nothing to sell, so nothing to ask for.
  if (level >= kMaxUpgradeLevel) return;
  int cost = UpgradePrice(upgradableElement, level);
  int coins = prefs->GetInt(coinsKey);
  int xp = prefs->GetInt(xpKey);
  // Coins and point are both checked before anything is written, so a purchase cannot take just
  // one of them. Kind 1 at level 2 costs 400 * 3 = 1200 coins.
  if (coins >= cost && xp >= 1) {
    prefs->SetInt(levelKey, level + 1);
    prefs->SetInt(xpKey, xp - 1);
    prefs->SetInt(coinsKey, coins - cost);
  } else if (coins < cost) {
    // Only missing coins open the offer; with enough coins but no point the click does nothing.
    OpenCoinsIfNotEnough();
  }
}

void Upgradesysteme::OpenCoinsIfNotEnough() {
  if (ClesanMap* map = SceneClesanMap(world())) map->OpenCoins();
}

void Upgradesysteme::PlayButtonSound() { PlayButtonClip(world(), button); }

}  // namespace sl
