// What a real window shows after each present is the frame drawn whole: the
// screen is read back from an X server, so a frame drawn but not handed to it
// in full (only some of its damage, or none) is caught where a player would see it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/demo_scene.h"
#include "platform/render/renderer.h"
#include "support/xvfb_display.h"

// Xlib's macros (None, Bool, Status...) clash with the game's names: last, and this file
// is compiled on its own.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {

// Sets an environment variable for a scope, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

eng::RendererOptions small_frame() {
  eng::RendererOptions o;
  o.asset_dir = SIEGELINE_ASSET_DIR;
  o.cache_dir = std::filesystem::temp_directory_path() / "siegeline_test_art";
  o.width = 640, o.height = 360;
  return o;
}

// The window's pixels as the X server holds them, as opaque ARGB.
std::vector<uint32_t> screen_pixels(eng::Renderer& r) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(r.sdl_window(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  eng::Viewport size = r.output_size();
  XSync(display, False);
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, unsigned(size.width), unsigned(size.height),
                            AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<uint32_t> out;
  out.reserve(size_t(size.width) * size_t(size.height));
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      auto channel = [&](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) mask >>= 1, ++shift;
        return uint32_t((p >> shift) & 0xFF);
      };
      out.push_back(0xFF000000u | channel(image->red_mask) << 16 | channel(image->green_mask) << 8 |
                    channel(image->blue_mask));
    }
  XDestroyImage(image);
  return out;
}

std::vector<uint32_t> frame_pixels(eng::Renderer& r) {
  eng::Viewport size = r.output_size();
  std::vector<uint32_t> out(size_t(size.width) * size_t(size.height));
  SDL_RenderReadPixels(r.sdl_renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), size.width * 4);
  for (uint32_t& p : out) p |= 0xFF000000u;
  return out;
}

// How many pixels differ, and the first few, for the failure message.
std::string differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
  if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  std::string first;
  long count = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && ++count <= 4) first += " " + std::to_string(int(i) % width) + "," + std::to_string(int(i) / width);
  return std::to_string(count) + " pixels, first at" + first;
}

TEST(WindowPresent, EachPresentedFrameIsOnScreenAsAWholeRedrawDrawsIt) {
  XvfbDisplay x("800x600x24");
  if (!x.ready()) GTEST_SKIP() << "no Xvfb to open a real window on";
  ScopedEnv display("DISPLAY", x.name()), driver("SDL_VIDEODRIVER", "x11"), software("SIEGELINE_RENDERER", "software");

  eng::World world;
  world.echo_log = false;
  demo::build(world);
  eng::Sprite& bird = demo::scenery(world, "scenery/bird.svg", {-6, 0.5f, 0}, {1.2f, 0.6f}, {0.5f, 0.5f}, 60);
  eng::GameObject& clock = world.create("Clock", world.find_by_name("Canvas"));
  eng::RectTransform::place(clock, {0.5f, 0}, {300, 90}, {0, 120});
  auto& counter = clock.add<eng::Label>("00 : 00", 64);

  std::string error;
  auto window = eng::Renderer::create_window(small_frame(), error);
  ASSERT_TRUE(window) << error;
  ASSERT_EQ(window->driver_name(), "software");
  auto whole = eng::Renderer::create_offscreen(small_frame(), error);
  ASSERT_TRUE(whole) << error;

  for (int frame = 0; frame < 24; ++frame) {
    float t = float(frame) / 60.0f;
    bird.object().transform().set_local_position({-6 + 24 * t, 0.5f + 0.4f * std::sin(9 * t), 0});
    if (frame % 4 == 0) counter.text = "00 : " + std::to_string(10 + frame);
    SDL_PumpEvents();  // the window's own events (shown, exposed) as the game reads them
    window->render_if_changed(world);
    whole->render(world);
    std::vector<uint32_t> drawn = frame_pixels(*whole), shown = screen_pixels(*window);
    ASSERT_FALSE(shown.empty()) << "the window could not be read back";
    ASSERT_TRUE(shown == drawn) << "frame " << frame << ": the screen differs from the whole frame in "
                                << differences(shown, drawn, 640);
  }
  EXPECT_GE(window->partial_frames(), 16) << "the frames after the first are presented in part";
}

}  // namespace
