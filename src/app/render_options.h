#pragma once
#include "platform/render/renderer.h"

namespace sl {

// Where the game's art and fonts live and where rasterised art is kept:
// the folders LocateGameAssets finds; the user's cache folder.
eng::RendererOptions GameRendererOptions();

}  // namespace sl
