/*
 * Fills renderer options with the located asset folder and an art folder under the user's cache.
 */
#include "app/render_options.h"

#include "app/asset_locator.h"
#include "platform/persistence/kv_store.h"

namespace sl {

eng::RendererOptions GameRendererOptions() {
  eng::RendererOptions o;
  o.asset_dir = LocateGameAssets().folder;
  o.cache_dir = eng::default_cache_dir() / "art";
  return o;
}

}  // namespace sl
