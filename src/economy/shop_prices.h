#pragma once
#include <array>

namespace sl {

// The shop's one price list: the cards show these and the purchases take them, so a
// card can never promise another price than the one paid.
struct CoinOfferPrice {
  int gems, coins;  // paid, received
};
inline constexpr std::array<CoinOfferPrice, 5> kCoinOfferPrices = {
    {{35, 1100}, {70, 2600}, {280, 12000}, {1000, 36000}, {3500, 144000}}};

// A battle item bought with coins: the balance it needs, and what it takes.
struct CoinItemPrice {
  int needs, takes;
};
inline constexpr CoinItemPrice kDoubleTimePrice{450, 350};
inline constexpr CoinItemPrice kDoubleResourcesPrice{500, 500};
inline constexpr CoinItemPrice kSwordLegionPrice{425, 375};
inline constexpr CoinItemPrice kMixteLegionPrice{475, 400};

// Battle items bought with gems.
inline constexpr int kBowLegionGems = 50;
inline constexpr int kShieldLegionGems = 55;
inline constexpr int kArrowRainGems = 65;

// Energy in a battle, and the caps the menus sell, in gems.
inline constexpr int kEnergy6Gems = 10;
inline constexpr int kEnergy16Gems = 25;
inline constexpr int kEnergyFullGems = 40;
inline constexpr int kCap32Gems = 60;
inline constexpr int kCap40Gems = 120;
inline constexpr int kCap48Gems = 200;
inline constexpr int kCap64Gems = 400;

}  // namespace sl
