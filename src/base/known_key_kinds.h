#pragma once
#include <optional>
#include <string_view>

#include "platform/persistence/kv_store.h"

namespace sl {

// The one kind the game reads a key of its own with, in either game mode
// ("Coins", "Coinsinsane", "lv12insane", "ThisLevelTime5"); none for a key the
// game does not know.
std::optional<eng::ValueKind> KnownKeyKind(std::string_view key);

}  // namespace sl
