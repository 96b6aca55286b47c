#pragma once
#include <string_view>

namespace sl {

class PrefsStore;

// One more of `item` for `price` from the balance stored under `currency`, when
// that balance reaches `gate` (never less than the price). Both counts change
// together or neither does; false when the balance is short.
bool BuyOneItem(PrefsStore& prefs, std::string_view item, std::string_view currency, int gate, int price);

}  // namespace sl
