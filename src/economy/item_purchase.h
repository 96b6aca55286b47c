#pragma once
#include <string_view>

namespace eng {
class World;
}

namespace sl {

class PrefsStore;

enum class Purchase {
  Bought,
  Short,  // the balance does not reach the gate
  Full,   // what is bought would not fit whole: nothing is taken
};

// One more of `item` for `price` from the balance stored under `currency`, when
// that balance reaches `gate` (never less than the price). Both counts change
// together or neither does.
Purchase BuyOneItem(PrefsStore& prefs, std::string_view item, std::string_view currency, int gate, int price);

// A purchase refused because the count or balance it adds to cannot take it whole:
// the game's "already full" line and the refusal's buzz.
void SayAlreadyFull(eng::World& world);

}  // namespace sl
