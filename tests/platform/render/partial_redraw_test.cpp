// A frame redrawn only where it changed is pixel for pixel the frame drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/render/demo_scene.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace {

eng::RendererOptions partial_test_frame() {
  eng::RendererOptions o;
  o.asset_dir = SIEGELINE_ASSET_DIR;
  o.cache_dir = std::filesystem::temp_directory_path() / "siegeline_test_art";
  o.width = 960, o.height = 540;
  return o;
}

std::vector<uint32_t> frame_pixels(eng::Renderer& r) {
  eng::Viewport size = r.output_size();
  std::vector<uint32_t> out(size_t(size.width) * size_t(size.height));
  SDL_RenderReadPixels(r.sdl_renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), size.width * 4);
  for (uint32_t& p : out) p |= 0xFF000000u;  // what blending leaves in alpha is never shown
  return out;
}

// Where two frames differ first, for the failure message.
std::string differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
  std::string out;
  int shown = 0;
  for (size_t i = 0; i < a.size() && shown < 8; ++i)
    if (a[i] != b[i]) out += " " + std::to_string(int(i) % width) + "," + std::to_string(int(i) / width), ++shown;
  return out;
}

TEST(PartialRedraw, MovingSceneryUnderPanelsDrawsTheSamePixelsAsWholeFrames) {
  eng::World world;
  world.echo_log = false;
  demo::build(world);
  // Over the battle: a large turned banner (stretched by SDL, so drawn whole or
  // not at all), a dimmed layer with a panel on it, a bird flying under both,
  // and a counter that ticks.
  eng::Sprite& banner = demo::scenery(world, "background/hills.svg", {-2, 1.5f, 0}, {12, 2.6f}, {0.5f, 0.5f}, 50);
  banner.object().transform().local_rotation = eng::Quat::from_euler_z(8);
  eng::Sprite& bird = demo::scenery(world, "scenery/bird.svg", {-6, 0.5f, 0}, {1.2f, 0.6f}, {0.5f, 0.5f}, 60);
  eng::GameObject& canvas = *world.find_by_name("Canvas");
  eng::GameObject& dim = world.create("Dim", &canvas);
  eng::RectTransform::place(dim, {0.5f, 0.5f}, {900, 1080}, {300, 0});
  dim.add<eng::Image>("", eng::Color{0, 0, 0, 110});
  eng::GameObject& story = world.create("Story", &canvas);
  eng::RectTransform::place(story, {0.5f, 0.5f}, {560, 420}, {300, -40});
  story.add<eng::Panel>();
  eng::GameObject& count = world.create("Count", &story);
  eng::RectTransform::stretch(count, 40);
  auto& counter = count.add<eng::Label>("0", 64);
  eng::Image* health = nullptr;
  world.for_each<eng::Image>([&](eng::Image& i) {
    if (i.object().name() == "HealthFill") health = &i;
  });
  ASSERT_TRUE(health);
  eng::Sprite* hills = nullptr;
  world.for_each<eng::Sprite>([&](eng::Sprite& s) {
    if (s.art == "background/hills.svg" && &s != &banner) hills = &s;
  });
  ASSERT_TRUE(hills);
  std::vector<eng::GameObject*> limbs;
  world.for_each<eng::Sprite>([&](eng::Sprite& s) {
    if (s.art.find("arm.svg") != std::string::npos) limbs.push_back(&s.object());
  });

  std::string error;
  auto partial = eng::Renderer::create_offscreen(partial_test_frame(), error);
  ASSERT_TRUE(partial) << error;
  auto whole = eng::Renderer::create_offscreen(partial_test_frame(), error);
  ASSERT_TRUE(whole) << error;

  for (int frame = 0; frame < 40; ++frame) {
    float t = float(frame) / 60.0f;
    bird.object().transform().set_local_position({-6 + 24 * t, 0.5f + 0.4f * std::sin(9 * t), 0});
    if (frame >= 10 && frame < 13) hills->texture_offset = {0.3f + 0.05f * t, 0};
    for (size_t i = 0; i < limbs.size(); ++i)
      limbs[i]->transform().local_rotation = eng::Quat::from_euler_z(30 * std::sin(7 * t + float(i)));
    if (frame % 5 == 0) counter.text = std::to_string(frame);
    health->fill_amount = 0.7f - 0.01f * float(frame);
    if (frame == 20) bird.order = 40;  // now behind the banner
    if (frame == 30) bird.visible = false;
    if (frame == 25) banner.object().transform().local_rotation = eng::Quat::from_euler_z(10);

    partial->render_if_changed(world);
    whole->render(world);
    std::vector<uint32_t> a = frame_pixels(*partial), b = frame_pixels(*whole);
    ASSERT_TRUE(a == b) << "frame " << frame << ", differs at" << differences(a, b, 960);
  }
  // Most frames were drawn in part; the first one and the banner's turn in full.
  EXPECT_GE(partial->partial_frames(), 30);
  EXPECT_FALSE(partial->render_if_changed(world)) << "nothing moved";
}

}  // namespace
