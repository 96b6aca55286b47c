/*
 * Sells one item against a stored balance: with 460 held, gate 450 and price 350, 110 remains.
 */
#include "economy/item_purchase.h"

#include "base/prefs_store.h"

namespace sl {

bool BuyOneItem(PrefsStore& prefs, std::string_view item, std::string_view currency, int gate, int price) {
  int held = prefs.GetInt(currency);
  if (held < gate) return false;
  prefs.SetInt(item, prefs.GetInt(item) + 1);
  prefs.SetInt(currency, held - price);
  return true;
}

}  // namespace sl
