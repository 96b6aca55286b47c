/*
 * Sells one unit of a stored item, making the balance and stock checks before either write.
 */
#include "economy/item_purchase.h"

#include "audio/game_clips.h"
#include "audio/play_effect.h"
#include "base/balance_sum.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"

namespace sl {

Purchase BuyOneItem(PrefsStore& prefs, std::string_view item, std::string_view currency, int gate, int price) {
  // Gate and price are tested apart: with a gate of 450 and a price of 350, a balance of 400 is
  // Short.
  int held = prefs.GetInt(currency);
  // A negative price would pay the player.
  if (price < 0 || held < gate || held < price) return Purchase::Short;
  int stock = prefs.GetInt(item);
  if (!FitsWhole(stock, 1)) return Purchase::Full;
  prefs.SetInt(item, stock + 1);
  prefs.SetInt(currency, held - price);
  return Purchase::Bought;
}

void SayAlreadyFull(eng::World& world) {
  world.log("already full");
  PlayEffect(world, clip::kRefused, kUnitEffectVolume);
}

}  // namespace sl
