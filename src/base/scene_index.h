#pragma once

namespace sl {

// The build index of every scene of the game: the menu, the thirteen battles,
// the two shop screens and the campaign map.
enum SceneIndex : int {
  kMenuScene = 0,
  kFirstLevelScene = 1,
  kLastLevelScene = 13,
  kShopScene = 14,
  kUpgradeScene = 15,
  kMapScene = 16,
};

}  // namespace sl
