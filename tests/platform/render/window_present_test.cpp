// What a real window shows after each present is the frame drawn whole: the
// screen is read back from an X server, so a frame drawn but not handed to it
// in full (only some of its damage, or none) is caught where a player would see it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "platform/render/demo_scene.h"
#include "platform/render/renderer.h"
#include "support/xvfb_display.h"

// Xlib's macros (None, Bool, Status...) clash with the game's names: last, and this file
// is compiled on its own.
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#undef Status  // the script runner's own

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
  // A 24-bit screen keeps 32-bit xRGB pixels; any other layout is not read.
  if (image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
      image->blue_mask == 0xFF) {
    out.resize(size_t(size.width) * size_t(size.height));
    for (int y = 0; y < size.height; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(image->data + size_t(y) * size_t(image->bytes_per_line));
      for (int x = 0; x < size.width; ++x) out[size_t(y) * size_t(size.width) + size_t(x)] = row[x] | 0xFF000000u;
    }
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

// A software-drawn window on a private X server; the frame it should show comes
// from a second renderer that draws every frame whole.
class WindowPresent : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.ready()) GTEST_SKIP() << "no Xvfb to open a real window on";
    std::string error;
    window = eng::Renderer::create_window(small_frame(), error);
    ASSERT_TRUE(window) << error;
    ASSERT_EQ(window->driver_name(), "software");
    whole = eng::Renderer::create_offscreen(small_frame(), error);
    ASSERT_TRUE(whole) << error;
  }
  // After the window's frame: the screen against the same frame drawn whole.
  void expect_screen_is_whole_frame(eng::World& world, int frame) {
    whole->render(world);
    std::vector<uint32_t> drawn = frame_pixels(*whole), shown = screen_pixels(*window);
    ASSERT_FALSE(shown.empty()) << "the window could not be read back";
    ASSERT_TRUE(shown == drawn) << "frame " << frame << ": the screen differs from the whole frame in "
                                << differences(shown, drawn, 640);
  }

  XvfbDisplay x{"800x600x24"};
  ScopedEnv display{"DISPLAY", x.name()}, driver{"SDL_VIDEODRIVER", "x11"}, software{"SIEGELINE_RENDERER", "software"};
  // SDL's X11 driver opens the desktop's message buses, and what libdbus keeps of
  // them outlives SDL (a leak to the sanitizer): the window needs none, so none is found.
  ScopedEnv system_bus{"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent"},
      session_bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
  std::unique_ptr<eng::Renderer> window, whole;
};

TEST_F(WindowPresent, EachPresentedFrameIsOnScreenAsAWholeRedrawDrawsIt) {
  eng::World world;
  world.echo_log = false;
  demo::build(world);
  eng::Sprite& bird = demo::scenery(world, "scenery/bird.svg", {-6, 0.5f, 0}, {1.2f, 0.6f}, {0.5f, 0.5f}, 60);
  eng::GameObject& clock = world.create("Clock", world.find_by_name("Canvas"));
  eng::RectTransform::place(clock, {0.5f, 0}, {300, 90}, {0, 120});
  auto& counter = clock.add<eng::Label>("00 : 00", 64);

  for (int frame = 0; frame < 24; ++frame) {
    float t = float(frame) / 60.0f;
    bird.object().transform().set_local_position({-6 + 24 * t, 0.5f + 0.4f * std::sin(9 * t), 0});
    if (frame % 4 == 0) counter.text = "00 : " + std::to_string(10 + frame);
    SDL_PumpEvents();  // the window's own events (shown, exposed) as the game reads them
    window->render_if_changed(world);
    ASSERT_NO_FATAL_FAILURE(expect_screen_is_whole_frame(world, frame));
  }
  EXPECT_GE(window->partial_frames(), 16) << "the frames after the first are presented in part";
}

// A scripted battle of the game's own (a swordsman picked and sent, a pause): the
// clock, the stars, the fighter and the counter on screen keep up with the world.
TEST_F(WindowPresent, AScriptedBattleOnScreenIsTheBattleDrawnWhole) {
  sl::ParsedScript script;
  std::ostringstream err;
  ASSERT_TRUE(sl::ReadScript(SIEGELINE_SOURCE_DIR "/tests/scripts/battle_deploy.script", script, err)) << err.str();
  sl::GameSession session;
  session.open_in_memory(3);  // the script's seed
  eng::World& world = session.world();
  world.echo_log = false;
  window->attach(world);
  world.load_scene_now(1);
  // Compared inside the drawing step: the end of a frame may change the world again.
  long frame = 0;
  auto draw = world.draw;
  world.draw = [&](eng::World& w) {
    draw(w);
    if (!HasFailure()) expect_screen_is_whole_frame(w, int(frame));  // the first difference says it all
    ++frame;
  };
  sl::ScriptRunner runner(world, &session.store(), err, "battle_deploy");
  runner.start(script.commands);
  sl::ScriptRunner::Status status;
  while ((status = runner.step()) == sl::ScriptRunner::Status::Running)
    SDL_PumpEvents();  // the window's own events, as the game reads them
  EXPECT_EQ(status, sl::ScriptRunner::Status::Passed) << err.str();
  EXPECT_GE(window->partial_frames(), frame / 2) << "of " << frame << " frames";
  window->detach(world);
}

}  // namespace
