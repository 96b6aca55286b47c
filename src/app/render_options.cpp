#include "app/render_options.h"

#include <cstdlib>

#include "platform/persistence/kv_store.h"

namespace sl {

eng::RendererOptions GameRendererOptions() {
  eng::RendererOptions o;
  const char* env = std::getenv("SIEGELINE_ASSET_DIR");
  o.asset_dir = env && *env ? env : SIEGELINE_ASSET_DIR;
  o.cache_dir = eng::default_cache_dir() / "art";
  return o;
}

}  // namespace sl
