/*
 * Runs the built program through the shell, once for each output size, and loads the PNG it leaves
 * to compare the picture's width and height. A last run points the screenshot at a folder that
 * does not exist and must exit with an error. All the runs share one temporary folder for their
 * data, picture and error text.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program itself: a headless run of a scene that ends in a PNG of its last frame,
// 1920x1080 unless --size says otherwise.
TEST(RenderScreenshotCommand, HeadlessRunWritesTheFrame) {
  TempDir dir;
  struct Case {
    std::string size;
    int width, height;
  } cases[] = {{"", 1920, 1080}, {" --size 1024x768", 1024, 768}, {" --size 2560x1080", 2560, 1080}};
  for (const Case& c : cases) {
    fs::path png = dir.path() / "shot.png";
    std::string cmd = std::string(SIEGELINE_BINARY) + " --headless --scene 1 --seconds 0.2 --data-dir " +
                      (dir.path() / "data").string() + c.size + " --screenshot " + png.string() + " 2>" +
                      (dir.path() / "err.txt").string();
    // The shell sends stderr to err.txt, so a failed run can show its own message here.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << c.size << ": " << read_text(dir.path() / "err.txt");
    // Each case overwrites shot.png. The three sizes differ, so a picture left over from the case
    // before would fail the checks below.
    SDL_Surface* img = IMG_Load(png.c_str());
    ASSERT_TRUE(img) << c.size;
    EXPECT_EQ(img->w, c.width) << c.size;
    EXPECT_EQ(img->h, c.height) << c.size;
    SDL_FreeSurface(img);
  }

  std::string bad = std::string(SIEGELINE_BINARY) + " --headless --scene 1 --seconds 0 --data-dir " +
                    (dir.path() / "data").string() + " --screenshot " + (dir.path() / "no" / "such" / "x.png").string() +
                    " 2>/dev/null";
  EXPECT_NE(std::system(bad.c_str()), 0);
}

}  // namespace
