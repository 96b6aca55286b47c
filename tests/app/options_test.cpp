// The command line: values past their bounds and empty paths are refused with a
// message before anything runs.
#include "app/options.h"

#include "app/help_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/persistence/kv_store.h"
#include "support/temp_dir.h"

namespace {

// Several rows sit just beyond a limit: 86401 seconds is one more than the 86400 accepted below,
// and 18446744073709551616 is 2^64, one more than a 64-bit seed can hold. Others are individually
// valid options that clash, such as --window with --headless.
TEST(Options, BadValuesAreRefused) {
  const std::vector<std::vector<std::string>> bad = {
      {"--headless", "--seconds", "1e308"},
      {"--headless", "--seconds", "86401"},
      {"--headless", "--seconds", "-1"},
      {"--data-dir", ""},
      {"--headless", "--screenshot", ""},
      {"--headless", "--screenshot", "x.txt"},
      {"--headless", "--screenshot", "shot"},
      {"--headless", "--screenshot", "shots/.png"},
      {"--headless", "--script", ""},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"prefs", "list", "--data-dir", ""},
      {"--size", "1280"},
      {"--size", "1280x"},
      {"--size", "159x720"},
      {"--size", "1280x8193"},
      {"--size", "-1280x720"},
      {"--size", "1280x720x3"},
      {"--pixel-ratio", "0"},
      {"--pixel-ratio", "9"},
      {"--pixel-ratio", "nan"},
      {"--pixel-ratio", "3x"},
      {"--window", "--screenshot", "a.png"},
      {"--window", "--headless"},
  };
  for (const auto& args : bad) {
    sl::ParseResult r = sl::ParseArguments(args);
    // The failure message prints args[1], so each row needs at least two words.
    EXPECT_FALSE(r.options) << args[1];
    EXPECT_FALSE(r.error.empty()) << args[1];
  }
}

// The seed is 2^64 - 1, which does not fit a signed 64-bit integer and would round up to 2^64 if
// it passed through a double.
TEST(Options, SeedsTakeTheWhole64BitRange) {
  sl::ParseResult r = sl::ParseArguments({"--headless", "--seed", "18446744073709551615", "--seconds", "86400"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->seed, 18446744073709551615ull);
  EXPECT_EQ(r.options->seconds, 86400.0);
}

TEST(Options, SizeFullscreenHelpAndVersion) {
  sl::ParseResult r = sl::ParseArguments({"--headless", "--size", "2560x1080", "--fullscreen"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->width, 2560);
  EXPECT_EQ(r.options->height, 1080);
  EXPECT_TRUE(r.options->fullscreen);
  // No ratio was given here, so this is the default. The 2.625 below is 21/8, exact in binary, so
  // comparing it with == is sound.
  EXPECT_EQ(r.options->pixel_ratio, 1.0f);
  EXPECT_EQ(sl::ParseArguments({"--headless", "--pixel-ratio", "2.625"}).options->pixel_ratio, 2.625f);
  EXPECT_TRUE(sl::ParseArguments({"--version"}).options->version);
  for (auto args : std::vector<std::vector<std::string>>{{"--help"}, {"sim", "--help"}, {"prefs", "-h"}})
    EXPECT_TRUE(sl::ParseArguments(args).options->help) << args[0];
}

// Each option the parser takes is in the help; each sub-command's help names its own.
TEST(Options, TheHelpNamesEveryOption) {
  // These rows are parsed for real as well as looked up, so the help cannot name an option here
  // that the parser rejects. The upper-case p.PNG also shows that the extension's case does not
  // matter.
  const std::vector<std::vector<std::string>> accepted = {
      {"--headless"}, {"--scene", "1"},      {"--seconds", "1"},  {"--seed", "1"},         {"--data-dir", "d"},
      {"--script", "s"}, {"--screenshot", "p.PNG"}, {"--size", "800x600"}, {"--pixel-ratio", "3"}, {"--fullscreen"}, {"--version"}, {"--help"},
  };
  for (const auto& args : accepted) {
    EXPECT_TRUE(sl::ParseArguments(args).options) << args[0];
    EXPECT_NE(sl::ProgramHelp().find(args[0]), std::string::npos) << args[0];
  }
  for (const char* word : {"prefs", "sim", "timeserver", "exit codes", "SIEGELINE_ASSET_DIR", "window.conf"})
    EXPECT_NE(sl::ProgramHelp().find(word), std::string::npos) << word;
  // These names are listed by hand: an option added to the sub-command is not covered until it is
  // added here too.
  for (const char* option : {"--bot", "--level", "--difficulty", "--mode", "--powers", "--seed", "--runs", "--limit"})
    EXPECT_NE(sl::SimHelp().find(option), std::string::npos) << option;
  for (const char* command : {"list", "get KEY", "set KEY", "--data-dir"})
    EXPECT_NE(sl::PrefsHelp().find(command), std::string::npos) << command;
}

// The program itself: a script that is a folder stops the run.
TEST(Options, AScriptThatIsAFolderIsRefused) {
  TempDir dir;
  // The data folder is a child of the temporary folder, while the script path is that folder
  // itself, so the script is the part that cannot be read as a file.
  const std::string cmd = std::string(SIEGELINE_BINARY) + " --headless --data-dir " + (dir.path() / "data").string() +
                          " --script " + dir.path().string() + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, not an exit code. WIFEXITED must hold before WEXITSTATUS
  // means anything, since a program killed by a signal has no exit code.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(Options, AGameOnAFolderInUseStopsWithCode3) {
  TempDir dir;
  // This process holds the store open until the test ends, so the program started below finds the
  // folder in use. Closing it earlier would let that run start normally. Code 3 keeps this case
  // apart from the 2 given for a bad script.
  eng::OpenResult running = eng::KvStore::open(dir.path());
  ASSERT_TRUE(running.ok());
  const std::string cmd =
      std::string(SIEGELINE_BINARY) + " --headless --seconds 0 --data-dir " + dir.path().string() + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

}  // namespace

namespace {

// --script alone selects headless mode, and an explicit --window overrides that. --stats is also
// accepted without either of them.
TEST(Options, AScriptPlaysInTheWindowOnlyWhenAsked) {
  auto mode = [](std::vector<std::string> args) { return sl::ParseArguments(args).options->mode; };
  EXPECT_EQ(mode({"--script", "a.script"}), sl::AppOptions::Mode::Headless);
  EXPECT_EQ(mode({"--script", "a.script", "--window", "--stats"}), sl::AppOptions::Mode::Window);
  EXPECT_TRUE(sl::ParseArguments({"--stats"}).options->stats);
}

}  // namespace
