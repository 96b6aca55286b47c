/*
 * Saves a world's picture as a PNG, on request or at the end of a headless run. The run attaches
 * one offscreen renderer to the world, plays the scene through RunHeadless and then asks for the
 * picture, which is drawn by whichever renderer the world offers as a service.
 */
#include "app/screenshot.h"

#include <cstdio>

#include "app/headless.h"
#include "app/render_options.h"
#include "platform/render/renderer.h"

namespace sl {

bool SaveScreenshot(eng::World& world, const std::string& path) {
  eng::Renderer* renderer = world.service<eng::Renderer>();
  std::unique_ptr<eng::Renderer> own;
  // Put back after a temporary renderer has drawn, so later pointer mapping sees the old size.
  eng::Viewport before = world.viewport();
  if (!renderer) {
    std::string error;
    eng::RendererOptions ro = GameRendererOptions();
    ro.width = before.width;
    ro.height = before.height;
    own = eng::Renderer::create_offscreen(ro, error);
    if (!own) {
      world.log("screenshot: " + error);
      return false;
    }
    renderer = own.get();
  }
  renderer->render(world);
  bool ok = renderer->save_png(path);
  if (own) world.viewport() = before;
  if (!ok) world.log("screenshot: cannot write " + path);
  return ok;
}

int RunScreenshot(GameSession& session, const AppOptions& options) {
  std::string error;
  eng::RendererOptions ro = GameRendererOptions();
  if (options.width > 0) {
    ro.width = options.width;
    ro.height = options.height;
  }
  auto renderer = eng::Renderer::create_offscreen(ro, error);
  if (!renderer) {
    std::fprintf(stderr, "siegeline: %s\n", error.c_str());
    return 1;
  }
  eng::World& world = session.world();
  // Attached for the viewport and the service; drawn once, at the end.
  renderer->attach(world);
  world.draw = nullptr;
  AppOptions run = options;
  // Negative seconds mean no length was given; a script sets its own length.
  if (run.seconds < 0 && run.script.empty()) run.seconds = 0.5;
  int code = RunHeadless(session, run);
  // A failed run keeps its own code and saves no picture.
  if (code == 0 && !SaveScreenshot(world, options.screenshot)) {
    std::fprintf(stderr, "siegeline: cannot write the screenshot %s\n", options.screenshot.c_str());
    code = 1;
  }
  renderer->detach(world);
  return code;
}

}  // namespace sl
