// window.conf: what was written reads back; anything else leaves the defaults.
#include "app/window_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace {

// The two parent folders do not exist yet, so the write has to create them as well as the file.
TEST(WindowConfig, WrittenReadsBackAndAMissingFileGivesTheDefaults) {
  TempDir dir;
  const auto file = dir.path() / "deep" / "siegeline" / "window.conf";
  sl::WindowConfig none = sl::ReadWindowConfig(file);
  EXPECT_EQ(none.width, 1280);
  EXPECT_EQ(none.height, 720);
  EXPECT_FALSE(none.fullscreen);
  std::string error;
  ASSERT_TRUE(sl::WriteWindowConfig(file, {2560, 1080, true}, error)) << error;
  sl::WindowConfig back = sl::ReadWindowConfig(file);
  EXPECT_EQ(back.width, 2560);
  EXPECT_EQ(back.height, 1080);
  EXPECT_TRUE(back.fullscreen);
}

// Each line is judged alone. The refused width keeps 1280, and the unreadable first height does
// not stop the later height=800 from counting.
TEST(WindowConfig, BadLinesKeepTheirDefaults) {
  TempDir dir;
  const auto file = dir.path() / "window.conf";
  std::ofstream(file) << "width=99999\nheight=abc\nfullscreen=2\njunk\n=\nheight=800\n";
  sl::WindowConfig c = sl::ReadWindowConfig(file);
  EXPECT_EQ(c.width, 1280);
  EXPECT_EQ(c.height, 800);
  EXPECT_FALSE(c.fullscreen);
}

// Creating "x" below the file's path makes window.conf itself a folder with something in it, so it
// can neither be opened for writing nor replaced by a file. The write must return false and give a
// reason.
TEST(WindowConfig, AFolderInTheWayIsAnErrorNotACrash) {
  TempDir dir;
  const auto file = dir.path() / "window.conf";
  std::filesystem::create_directories(file / "x");
  std::string error;
  EXPECT_FALSE(sl::WriteWindowConfig(file, {}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
