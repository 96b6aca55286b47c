#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program itself: a headless run of a scene that ends in a PNG of its last frame.
TEST(RenderScreenshotCommand, HeadlessRunWritesTheFrame) {
  fs::path dir = fs::temp_directory_path() / "siegeline_screenshot_command";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path png = dir / "shot.png";
  std::string cmd = std::string(SIEGELINE_BINARY) + " --headless --scene 1 --seconds 0.2 --data-dir " +
                    (dir / "data").string() + " --screenshot " + png.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* img = IMG_Load(png.c_str());
  ASSERT_TRUE(img);
  EXPECT_EQ(img->w, 1920);
  EXPECT_EQ(img->h, 1080);
  SDL_FreeSurface(img);

  std::string bad = std::string(SIEGELINE_BINARY) + " --headless --scene 1 --seconds 0 --data-dir " +
                    (dir / "data").string() + " --screenshot " + (dir / "no" / "such" / "x.png").string() +
                    " 2>/dev/null";
  EXPECT_NE(std::system(bad.c_str()), 0);
  fs::remove_all(dir);
}

}  // namespace
