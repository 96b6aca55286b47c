#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace {

namespace fs = std::filesystem;

// A 100x20 bar, red on its left half and blue on its right, pivot at its left end.
struct BarScene {
  // Per process: the test runner runs cases side by side.
  fs::path assets = fs::temp_directory_path() / ("siegeline_bar_art_" + std::to_string(::getpid()));
  eng::World world;
  std::unique_ptr<eng::Renderer> renderer;
  eng::GameObject* bar = nullptr;

  explicit BarScene(bool prebake) {
    fs::create_directories(assets / "art");
    std::ofstream(assets / "art" / "bar.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="20" viewBox="0 0 100 20">)"
        << R"(<rect x="0" y="0" width="50" height="20" fill="#FF0000"/>)"
        << R"(<rect x="50" y="0" width="50" height="20" fill="#0000FF"/></svg>)";
    eng::RendererOptions o;
    o.asset_dir = assets;
    o.prebake = prebake;
    std::string error;
    renderer = eng::Renderer::create_offscreen(o, error);
    world.echo_log = false;
    auto& cam = world.create("cam").add<eng::Camera>();
    cam.half_height = 5;  // 108 px a unit
    cam.background = {0, 0, 0, 255};
    bar = &world.create("bar");
    bar->add<eng::Sprite>("bar.svg", eng::Vec2{2, 0}, eng::Vec2{0, 0.5f});
  }

  ~BarScene() {
    if (frame) SDL_FreeSurface(frame);
    fs::remove_all(assets);
  }

  // Draws the scene once and keeps the picture.
  void snap() {
    renderer->render(world);
    fs::path shot = assets / "shot.png";
    ASSERT_TRUE(renderer->save_png(shot.string()));
    SDL_Surface* img = IMG_Load(shot.c_str());
    if (frame) SDL_FreeSurface(frame);
    frame = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(img);
  }

  // The colour at a world point, as 'r', 'b' or '.' for the background.
  char at(eng::Vec2 p) {
    eng::Vec2 px = world.find_first<eng::Camera>()->world_to_screen(p, world.viewport());
    uint32_t c = static_cast<uint32_t*>(frame->pixels)[int(px.y) * (frame->pitch / 4) + int(px.x)];
    if (((c >> 16) & 0xFF) > 200 && (c & 0xFF) < 60) return 'r';
    if ((c & 0xFF) > 200 && ((c >> 16) & 0xFF) < 60) return 'b';
    return '.';
  }
  SDL_Surface* frame = nullptr;
};

// Both ways of drawing: parts pre-turned by the engine, or turned by SDL (as on a GPU).
class SpriteDraw : public testing::TestWithParam<bool> {};

TEST_P(SpriteDraw, PivotRotationAndMirroringPlaceThePicture) {
  BarScene s(GetParam());
  ASSERT_TRUE(s.renderer);
  struct Case {
    float angle, scale_x;
    eng::Vec2 red, blue, empty;
  } cases[] = {
      {0, 1, {0.5f, 0}, {1.5f, 0}, {-0.5f, 0}},
      {90, 1, {0, 0.5f}, {0, 1.5f}, {0, -0.5f}},    // counter-clockwise: the bar points up
      {-90, 1, {0, -0.5f}, {0, -1.5f}, {0, 0.5f}},
      {0, -1, {-0.5f, 0}, {-1.5f, 0}, {0.5f, 0}},   // mirrored: it points left
      {30, -1, {-0.43f, -0.25f}, {-1.3f, -0.75f}, {-0.43f, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " scale " << c.scale_x);
    s.bar->transform().local_rotation = eng::Quat::from_euler_z(c.angle);
    s.bar->transform().local_scale = {c.scale_x, 1, 1};
    s.snap();
    EXPECT_EQ(s.at(c.red), 'r');
    EXPECT_EQ(s.at(c.blue), 'b');
    EXPECT_EQ(s.at(c.empty), '.');
  }
}

TEST_P(SpriteDraw, ScrolledTextureWrapsAround) {
  BarScene s(GetParam());
  ASSERT_TRUE(s.renderer);
  auto& sprite = *s.bar->get<eng::Sprite>();
  sprite.texture_offset = {0.5f, 0};
  s.snap();
  EXPECT_EQ(s.at({0.5f, 0}), 'b');
  EXPECT_EQ(s.at({1.5f, 0}), 'r');
  sprite.texture_offset = {1.25f, 0};  // a quarter in: blue from 0.5 to 1.5
  s.snap();
  EXPECT_EQ(s.at({0.25f, 0}), 'r');
  EXPECT_EQ(s.at({1.0f, 0}), 'b');
  EXPECT_EQ(s.at({1.75f, 0}), 'r');
}

INSTANTIATE_TEST_SUITE_P(Render, SpriteDraw, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Prebaked" : "BySdl"; });

}  // namespace
