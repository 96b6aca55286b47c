// A window presents a frame only when it would differ from the one on screen:
// any change a player could see draws again, a still screen draws nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/renderer_choice.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace {

namespace fs = std::filesystem;

// Draws one red box off screen and judges each step by the return value of render_if_changed: true
// when a frame was drawn, false when it was skipped. The process id in the folder name keeps two
// runs at the same time from sharing, and removing, each other's art.
TEST(StillFrame, OnlyAVisibleChangeDrawsAgain) {
  fs::path assets = fs::temp_directory_path() / ("siegeline_still_art_" + std::to_string(::getpid()));
  fs::create_directories(assets / "art");
  // The stream is a temporary, so the picture is flushed and closed at the end of this statement,
  // before a renderer is pointed at the folder.
  std::ofstream(assets / "art" / "box.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#F00"/></svg>)";
  eng::RendererOptions o;
  o.asset_dir = assets;
  o.width = 320, o.height = 180;
  std::string error;
  auto renderer = eng::Renderer::create_offscreen(o, error);
  ASSERT_TRUE(renderer) << error;
  eng::World world;
  world.echo_log = false;
  // Half height 5 fits 10 units into 180 pixels, or 18 pixels a unit, so the half-unit move below
  // shifts the box by 9 pixels.
  world.create("cam").add<eng::Camera>().half_height = 5;
  eng::GameObject& box = world.create("box");
  eng::Sprite& sprite = box.add<eng::Sprite>("box.svg", eng::Vec2{1, 1});
  renderer->sync_viewport(world);

  EXPECT_TRUE(renderer->render_if_changed(world)) << "the first frame";
  EXPECT_FALSE(renderer->render_if_changed(world)) << "nothing moved";
  world.frame(1.0f / 60);  // time passing alone changes nothing drawn
  EXPECT_FALSE(renderer->render_if_changed(world));

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moved", [&] { box.transform().set_local_position({0.5f, 0, 0}); }},
      {"turned", [&] { box.transform().local_rotation = eng::Quat::from_euler_z(30); }},
      {"tinted", [&] { sprite.color = {255, 255, 255, 128}; }},
      {"mirrored", [&] { box.transform().local_scale = {-1, 1, 1}; }},
      {"hidden", [&] { sprite.visible = false; }},
  };
  // The changes pile up and none is undone. Hiding must stay last, since a change to an invisible
  // box would have nothing to show. The second check proves that the new picture has become the
  // one compared against.
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(renderer->render_if_changed(world)) << what;
    EXPECT_FALSE(renderer->render_if_changed(world)) << what << ", then still";
  }
  renderer.reset();
  fs::remove_all(assets);
}

TEST(RendererChoice, CpuRasterisersAreKnownAndTheSettingIsRead) {
  for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa swrast"})
    EXPECT_TRUE(eng::software_rasteriser(cpu)) << cpu;
  for (const char* gpu : {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ""})
    EXPECT_FALSE(eng::software_rasteriser(gpu)) << gpu;
  // Letter case does not matter and "gpu" means the same as "accelerated". An empty or unknown
  // word falls back to Automatic.
  EXPECT_EQ(eng::renderer_wish("Software"), eng::RendererWish::Software);
  EXPECT_EQ(eng::renderer_wish("gpu"), eng::RendererWish::Accelerated);
  EXPECT_EQ(eng::renderer_wish("accelerated"), eng::RendererWish::Accelerated);
  EXPECT_EQ(eng::renderer_wish(""), eng::RendererWish::Automatic);
  EXPECT_EQ(eng::renderer_wish("vulkan"), eng::RendererWish::Automatic);
}

}  // namespace
