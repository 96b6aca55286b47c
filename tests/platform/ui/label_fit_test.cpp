// A label that shrinks to fit draws a long number inside its rectangle; without it the
// same number runs out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace {

struct Ink {
  int inside = 0, outside = 0;
};

// White text on black, in a 160 x 60 box at the centre of a 1920 x 1080 frame.
Ink DrawBalance(bool shrink) {
  eng::World world;
  world.echo_log = false;
  eng::GameObject& canvas = world.create("canvas");
  canvas.add<eng::Canvas>();
  eng::GameObject& back = world.create("back", &canvas);
  eng::RectTransform::stretch(back);
  back.add<eng::Image>("", eng::Color::rgb(0x000000));
  eng::GameObject& box = world.create("balance", &canvas);
  eng::RectTransform::place(box, {0.5f, 0.5f}, {160, 60});
  auto& label = box.add<eng::Label>("2147483647", 46, eng::Color::rgb(0xFFFFFF));
  label.wrap = false;
  label.shrink_to_fit = shrink;

  eng::RendererOptions o;
  o.asset_dir = SIEGELINE_ASSET_DIR;
  std::string error;
  auto renderer = eng::Renderer::create_offscreen(o, error);
  EXPECT_TRUE(renderer) << error;
  if (!renderer) return {};
  renderer->attach(world);
  world.frame();
  std::vector<uint32_t> px(1920 * 1080);
  SDL_RenderReadPixels(renderer->sdl_renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 1920 * 4);
  renderer->detach(world);
  Ink ink;
  const SDL_Rect r{960 - 80, 540 - 30, 160, 60};
  for (int y = 400; y < 680; ++y)
    for (int x = 600; x < 1320; ++x) {
      const uint32_t c = px[size_t(y) * 1920 + size_t(x)];
      if ((c & 0xFF) < 96) continue;  // background
      const bool in = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      (in ? ink.inside : ink.outside)++;
    }
  return ink;
}

TEST(LabelFit, ATooLongNumberShrinksIntoItsBox) {
  const Ink fitted = DrawBalance(true);
  EXPECT_GT(fitted.inside, 200);
  EXPECT_EQ(fitted.outside, 0);
  const Ink plain = DrawBalance(false);
  EXPECT_GT(plain.outside, 0);  // the same number, not shrunk, runs out of the box
}

}  // namespace
