/*
 * Runs the shop's special items around one selected index. Update turns that index into the
 * visible label and mark, the displayed price and the dimming of the Buy button. Buy looks the
 * item and price up again by the same index, lets BuyOneItem do the exchange, and on a short
 * balance opens the map's coin or gem window.
 */
#include "economy/textmanager.h"

#include <array>

#include "base/balance_sum.h"
#include "base/prefs_keys.h"
#include "economy/clesan_map.h"
#include "economy/item_purchase.h"
#include "economy/offer_panels.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace sl {

// The table's order is the meaning of the index, so the scene's texts, marks and prices must
// follow it. On false, out is left as it was.
bool SpecialItemAt(int index, SpecialItem& out) {
  static constexpr std::array<SpecialItem, 7> kItems = {{
      {keys::kSwordLegion, keys::kCoins},
      {keys::kBowsLegion, keys::kGems},
      {keys::kShieldsLegion, keys::kGems},
      {keys::kMixteLegion, keys::kCoins},
      {keys::kDoubleResources, keys::kCoins},
      {keys::kArrowRain, keys::kGems},
      {keys::kDoubleTime, keys::kCoins},
  }};
  if (index < 0 || index >= int(kItems.size())) return false;
  out = kItems[size_t(index)];
  return true;
}

void Textmanager::Update() {
  SpecialItem item;
  // An index outside the table keeps the previous item, currency and price, while the loops below
  // hide the labels and marks that don't match it.
  if (SpecialItemAt(textIndexe, item)) {
    specialItem = std::string(item.key);
    device = std::string(item.device);
    if (size_t(textIndexe) < prices.size()) currentPrice = prices[size_t(textIndexe)];
  }
  for (size_t i = 0; i < texts.size(); ++i)
    if (eng::GameObject* o = world().get(texts[i])) o->SetActive(int(i) == textIndexe);
  for (size_t i = 0; i < marks.size(); ++i)
    if (eng::GameObject* o = world().get(marks[i])) o->SetActive(int(i) == textIndexe);
  const auto* prefs = world().service<PrefsStore>();
  if (auto* buy = world().get<eng::Button>(buyButton); buy && prefs) {
    // Coins are stored per game mode and gems under one key, so the balance shown must be picked
    // the same way as in Buy.
    const bool inCoins = device == keys::kCoins;
    const int held = inCoins ? prefs->GetInt(ModeKey(*prefs, keys::kCoins)) : prefs->GetInt(keys::kGems);
    buy->dimmed = held < currentPrice;
  }
}

void Textmanager::ChangeTextIndexe(int indexe) { textIndexe = indexe; }
void Textmanager::SetCurrentPrice(int price) { currentPrice = price; }

void Textmanager::Buy() {
  auto* prefs = world().service<PrefsStore>();
  SpecialItem item;
  // Everything from the selection of now: a click that selects and buys in one
  // frame pays the new item's price for the new item.
  if (!prefs || !SpecialItemAt(textIndexe, item) || size_t(textIndexe) >= texts.size() ||
      size_t(textIndexe) >= prices.size())
    return;
  int price = prices[size_t(textIndexe)];
  // An item priced at zero or less is not for sale, so a blank scene entry gives nothing away.
  if (price <= 0) return;
  bool inCoins = item.device == keys::kCoins;
  // The built key stays in a local because BuyOneItem takes only a view of it.
  KeyBuf balanceKey = inCoins ? ModeKey(*prefs, keys::kCoins) : KeyBuf().Append(keys::kGems);
  Purchase bought = BuyOneItem(*prefs, item.key, balanceKey, price, price);
  if (bought == Purchase::Bought) return;
  if (bought == Purchase::Full) SayAlreadyFull(world());
  else if (inCoins) OpenCoinsIfNotEnough();
  else OpenGemsIfNotEnough();
}

// The count stops at its upper limit instead of overflowing.
void Textmanager::IncreaseSpecialAbility() {
  auto* prefs = world().service<PrefsStore>();
  SpecialItem item;
  if (prefs && SpecialItemAt(textIndexe, item)) prefs->SetInt(item.key, CappedSum(prefs->GetInt(item.key), 1));
}

void Textmanager::OpenCoinsIfNotEnough() {
  if (ClesanMap* map = SceneClesanMap(world())) map->OpenCoins();
}
void Textmanager::OpenGemsIfNotEnough() {
  if (ClesanMap* map = SceneClesanMap(world())) map->OpenGems();
}

}  // namespace sl
