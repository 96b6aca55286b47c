#pragma once
#include "platform/render/renderer.h"

namespace sl {

// Where the game's art and fonts live and where rasterised art is kept:
// $SIEGELINE_ASSET_DIR, else the source tree's assets/; the user's cache folder.
eng::RendererOptions GameRendererOptions();

}  // namespace sl
