/*
 * These tests draw the demo scene off screen, save it as a PNG and read the file back to check its
 * size and some colours. One goes through a renderer attached to the world, the other through
 * SaveScreenshot with no renderer set up by the test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "app/screenshot.h"
#include "platform/render/renderer.h"
#include "platform/render/demo_scene.h"

namespace {

// One name per process: test runs of several checkouts may share the temporary folder.
std::filesystem::path temp_png(const char* name) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
}

eng::RendererOptions options() {
  // Width and height keep their defaults, which the first test expects to be 1920 by 1080.
  eng::RendererOptions o;
  o.asset_dir = SIEGELINE_ASSET_DIR;
  o.cache_dir = std::filesystem::temp_directory_path() / "siegeline_test_art";
  return o;
}

uint32_t pixel(SDL_Surface* s, int x, int y) {
  // Pitch is in bytes, hence the division by 4 for 32-bit pixels; the mask drops alpha. The
  // surface must already be in ARGB8888.
  return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
}

TEST(RenderScreenshot, DemoSceneGivesAFullSizeImageWithArtAndUi) {
  eng::World world;
  world.echo_log = false;
  demo::build(world);
  std::string error;
  auto renderer = eng::Renderer::create_offscreen(options(), error);
  ASSERT_TRUE(renderer) << error;
  renderer->attach(world);
  world.frame();
  EXPECT_GT(renderer->sprites_drawn(), 40);
  auto path = temp_png("siegeline_demo.png");
  ASSERT_TRUE(renderer->save_png(path.string()));
  renderer->detach(world);

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_TRUE(loaded);
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(img->w, 1920);
  EXPECT_EQ(img->h, 1080);
  std::set<uint32_t> colours;
  // A step of 7 samples 275 by 155 points, enough to tell a drawn scene from a nearly blank one.
  for (int y = 0; y < img->h; y += 7)
    for (int x = 0; x < img->w; x += 7) colours.insert(pixel(img, x, y));
  EXPECT_GT(colours.size(), 200u);
  // The parchment panel in the top-left corner, the sky above the field.
  EXPECT_EQ(pixel(img, 24 + 130, 24 + 75), 0xF3E3C3u);
  uint32_t sky = pixel(img, 960, 20);
  EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF) << std::hex << sky;
  SDL_FreeSurface(img);
}

TEST(RenderScreenshot, SavedWithoutARendererThroughATemporaryOne) {
  eng::World world;
  world.echo_log = false;
  demo::build(world);
  auto path = temp_png("siegeline_demo_plain.png");
  // A file left from an earlier run could otherwise hide a failed save.
  std::filesystem::remove(path);
  ASSERT_TRUE(sl::SaveScreenshot(world, path.string()));
  SDL_Surface* img = IMG_Load(path.c_str());
  ASSERT_TRUE(img);
  EXPECT_EQ(img->w, 1920);
  EXPECT_EQ(img->h, 1080);
  SDL_FreeSurface(img);
  EXPECT_FALSE(sl::SaveScreenshot(world, "/nonexistent-folder/shot.png"));
}

}  // namespace
