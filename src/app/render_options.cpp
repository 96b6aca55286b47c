/*
 * Builds the renderer's options from one asset search and keys the art cache in the user's cache
 * folder to the build version.
 */
#include "app/render_options.h"

#include "app/asset_locator.h"
#include "app/build_info.h"
#include "platform/persistence/kv_store.h"

namespace sl {

eng::RendererOptions GameRendererOptions() {
  eng::RendererOptions o;
  AssetSearch assets = LocateGameAssets();
  o.asset_dir = assets.folder;
  o.font_dir = assets.fonts;
  o.cache_dir = eng::default_cache_dir() / "art";
  o.cache_build = "siegeline " + std::string(BuildVersion());
  return o;
}

}  // namespace sl
