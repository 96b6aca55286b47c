// The command line: values past their bounds and empty paths are refused with a
// message before anything runs.
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/persistence/kv_store.h"
#include "platform/persistence/temp_dir.h"

namespace {

TEST(Options, BadValuesAreRefused) {
  const std::vector<std::vector<std::string>> bad = {
      {"--headless", "--seconds", "1e308"},
      {"--headless", "--seconds", "86401"},
      {"--headless", "--seconds", "-1"},
      {"--data-dir", ""},
      {"--headless", "--screenshot", ""},
      {"--headless", "--script", ""},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"prefs", "list", "--data-dir", ""},
  };
  for (const auto& args : bad) {
    sl::ParseResult r = sl::ParseArguments(args);
    EXPECT_FALSE(r.options) << args[1];
    EXPECT_FALSE(r.error.empty()) << args[1];
  }
}

TEST(Options, SeedsTakeTheWhole64BitRange) {
  sl::ParseResult r = sl::ParseArguments({"--headless", "--seed", "18446744073709551615", "--seconds", "86400"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->seed, 18446744073709551615ull);
  EXPECT_EQ(r.options->seconds, 86400.0);
}

// The program itself: a script that is a folder stops the run.
TEST(Options, AScriptThatIsAFolderIsRefused) {
  TempDir dir;
  const std::string cmd = std::string(SIEGELINE_BINARY) + " --headless --data-dir " + (dir.path() / "data").string() +
                          " --script " + dir.path().string() + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(Options, AGameOnAFolderInUseStopsWithCode3) {
  TempDir dir;
  eng::OpenResult running = eng::KvStore::open(dir.path());
  ASSERT_TRUE(running.ok());
  const std::string cmd =
      std::string(SIEGELINE_BINARY) + " --headless --seconds 0 --data-dir " + dir.path().string() + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

}  // namespace
